// The clock that refills lives and runs down a period of unlimited lives, on every screen and
// across absences. The count itself is `key::life`, which screens change directly.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Scheduler.h"

class LifeSystem {
public:
    static LifeSystem* getInstance();

    // Catches up with the time that has passed since the clock last counted.
    void timeAndTime();
    // Starts a period of unlimited lives, or lengthens the one that runs.
    void setTwoHour(int seconds);

    // Until the next life or, while lives are unlimited, until that ends.
    int secondsLeft() const { return (isTimeOne ? refillTime : timeOver) - timeNow; }

    int maxLife;
    int life;        // `key::life` as of the last second
    bool isTimeOne;  // lives are counted; false while they are unlimited
    int timeNow;     // seconds into the current refill or unlimited period
    int refillTime = 600;
    int timeOver;  // length of the unlimited period

    ~LifeSystem();

private:
    LifeSystem();

    void updata();  // the tick
    void count(std::int64_t seconds);
    void addLives(std::int64_t lives);
    void store();

    std::shared_ptr<engine::Task> m_tick;
    std::int64_t m_countedUpTo = 0;  // epoch seconds, as far as the clock has counted
};
