// What several screens share about the seasonal event and the daily reward. The level map fills it
// in from the store whenever it starts.
#pragma once

#include <string>

#include "Classes/app/Run.h"
#include "Classes/utils/StoreKeys.h"

class Global {
public:
    static Global* getInstance() {
        return run::single<Global>([] { return new Global; });
    }

    int christmasNewBell = 0;   // 1 while a bell just won still has to fly to the event's button
    int christmasEndDay = 0;    // date code of the event's last day
    int christmasRoundDay = 0;  // date code of the last day of its current cycle
    int christmasDays = key::eventDays.fallback;
    std::string christmasKey = key::eventCycleEndDate;
    std::string freeGiftKey = key::freeGiftDate;
    int dailyStamp = 0;  // epoch seconds of the last daily reward
};
