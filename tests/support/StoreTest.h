// The fixture of the screens that sell and give: a level map with nothing open on it, and what the
// player owns as it is stored.
#pragma once

#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/TimeRecorder.h"
#include "tests/support/FlowTest.h"

class StoreTest : public FlowTest {
protected:
    // Six boosters, unlimited seconds, coins.
    using Holdings = std::array<int, LevelScene::kRewardEntries>;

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
        UIManager* queue = UIManager::getInstance();
        while (Node* popup = queue->front()) queue->dismiss(popup);
        game.host().forgetCalls();
    }
    void press(const std::string& button) {
        game.tap(button);
        game.wait(1);
    }
    // Drags the store's list until the row's button can be reached.
    void scrollTo(const std::string& button) {
        for (int drags = 0; drags < 20 && drive::findShown(button)->boxInWindow().centre().y < 250;
             ++drags) {
            game.drag({300, 400}, {300, 500});
            game.wait(3);
        }
    }

    static Holdings holdingsOf(const Reward& reward) {
        const auto [tools, outTools, seconds, coins] = reward;
        return {tools[0],    tools[1],    tools[2], outTools[0],
                outTools[1], outTools[2], seconds,  coins};
    }
    // What a killed process would come back to; the map pays what it owes at its next start.
    Holdings stored() const {
        const auto count = [this](const char* field) { return std::max(saved(field), 0); };
        return {count("_tool1"),
                count("_tool2"),
                count("_tool3"),
                count("_outtool1"),
                count("_outtool2"),
                count("_outtool3"),
                key::livesCounted.get() ? 0 : key::unlimitedSeconds.get(),
                saved("_money") + key::owedCoins.get()};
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
