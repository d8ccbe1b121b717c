/*
 * Gathers the game's counts from its managers, the store and the board in play, each with the
 * least and the most it may be, and names those that lie outside. The list is built anew on each
 * call, because some bounds depend on the state of the moment. Both ends of a range are allowed.
 */
#include "tools/drive/Ranges.h"

#include <climits>

#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/StoreKeys.h"
#include "tools/drive/Board.h"

namespace drive {
namespace {

// An entry that gives no bounds has to lie from 0 to the general maximum; one that gives a single
// bound changes only the lower end.
struct Count {
    const char* name;
    int value;
    int least = 0;
    int most = amount::kCounts.most;
};

Count stored(const key::Number& number, int least = 0, int most = amount::kCounts.most) {
    return {number.name, number.get(), least, most};
}

std::vector<Count> allCounts() {
    DataManager& data = *DataManager::getInstance();
    PropSystem& props = *PropSystem::getInstance();
    // The level may stand one past the last normal level. The life clock may reach 600 while lives
    // are counted, and otherwise the seconds of unlimited lives that are left.
    std::vector<Count> counts{
        {"coins", props.money, 0, amount::kCoins.most},
        {"level", data.getMaxLv(kNormalMode), 1, LevelScene::kLastNormalLevel + 1},
        {"hard stage", data.getMaxLv(kHardMode), 1, 51},
        {"rank", data.getMaxLv(kRankMode), 1},
        {"stars", data.getMaxStar()},
        {"level chests", data.getBoxChest(kLevelChest)},
        {"star chests", data.getBoxChest(kStarChest)},
        {"carrots", data.getLobo()},
        {"intimacy", data.getMaxIntimacy()},
        {"costume", data.getUseHat(), 0, 39},
        {"bells", data.GetChristamasData()->targetNum},
        {"event rewards", data.GetChristamasData()->getNum, 0, 20},
        {"free gift", data.freeRewardIndex, 0, 20},
        stored(key::life, 0, key::maxLife.get()),
        stored(key::lifeClock, 0, key::livesCounted.get() ? 600 : key::unlimitedSeconds.get()),
        stored(key::unlimitedSeconds, 0, amount::kSeconds.most),
        stored(key::owedCoins, 0, amount::kCoins.most),
        stored(key::winStreak),
        stored(key::pigBankCoins, 0, 2000),
        stored(key::mapVideosLeft, 0, 5),
        stored(key::petVideosLeft, key::petVideosLeft.range.least, 3),
        stored(key::dailyRewardStep, -1, 7),  // wraps when the popup next opens
        stored(key::updatePopupsShown, 0, 3),
    };
    for (int kind = 0; kind < DataManager::kToolKinds; ++kind) {
        // The kinds share one name, so a finding does not tell which booster it was.
        counts.push_back(
            {"boosters", props.booster(kind), amount::kBoosters.least, amount::kBoosters.most});
    }
    for (int quest = 0; quest < Quest::Count; ++quest) {
        // A claimed quest is left out, so its progress is not held to the target.
        if (Quest::isClaimed(quest)) continue;
        counts.push_back({"quest", Quest::progress(quest), 0, tagetnum[quest]});
    }
    if (const GameKernel* board = findBoard()) {
        // The moves may fall to -1 once the board is won, but not before.
        counts.push_back({"moves", board->m_moves, board->m_won ? -1 : 0});
        // With this upper end, only a negative score can be reported.
        counts.push_back({"score", board->m_score, 0, INT_MAX});
    }
    return counts;
}

}  // namespace

std::vector<std::string> countsOutOfRange() {
    std::vector<std::string> found;
    for (const auto& [name, value, least, most] : allCounts()) {
        // A quest at 11 with a target of 10 is reported as "quest = 11".
        if (value < least || value > most) found.push_back(format("%s = %d", name, value));
    }
    return found;
}

}  // namespace drive
