// The fixture of the screens that sell and give: the level map or a tiny level, with nothing open.
#pragma once

#include "Classes/utils/TimeRecorder.h"
#include "tests/support/FlowTest.h"

class StoreTest : public FlowTest {
protected:
    // The player has had every guide and first gift, and owns nothing.
    void enterMap(int level = 40) {
        launchAt(level);
        for (key::Flag seen :
             {key::freeToolsGiven[0], key::freeToolsGiven[1], key::freeToolsGiven[2],
              key::freeOutToolsGiven, key::levelChestGuideShown, key::starChestGuideShown,
              key::hardIntroShown, key::petIntroShown, key::comebackGiftTaken}) {
            seen.set(true);
        }
        key::pigBankStarted.set(1);
        TimeRecorder::recordCurrentDate(key::dailyResetDate);
        showBareMap();
    }
    void showBareMap() {
        game.showMap();
        game.wait(3);
        dismissPopups();
        game.host().forgetCalls();
    }

    void writeBundle(const std::string& name, const std::map<std::string, int>& amounts) {
        std::string entry;
        for (const auto& [kind, amount] : amounts) {
            entry += format("<key>%s</key><string>%d</string>", kind.c_str(), amount);
        }
        writeAsset("renwu.xml",
                   "<plist><dict><key>" + name + "</key><dict>" + entry + "</dict></dict></plist>");
    }
};
