#include "Classes/utils/Quests.h"

#include "Classes/utils/DataManager.h"
#include "Classes/utils/Unlocks.h"

namespace {

struct Counter {
    int (DataManager::*get)() const;
    void (DataManager::*set)(int);
};

constexpr Counter kCounters[Quest::Count] = {
    {&DataManager::getCompleteLevel, &DataManager::setCompleteLevel},
    {&DataManager::getUseTool, &DataManager::setUseTool},
    {&DataManager::getWatchVideo, &DataManager::setWatchVideo},
};

}  // namespace

bool Quest::areOpen() {
    return DataManager::getInstance()->getMaxLv(kNormalMode) >= Unlock::Tasks;
}

int Quest::progress(int quest) {
    return (DataManager::getInstance()->*kCounters[quest].get)();
}

bool Quest::isClaimed(int quest) {
    return progress(quest) == DataManager::kQuestClaimed;
}

bool Quest::isDue(int quest) {
    return progress(quest) >= tagetnum[quest] && !isClaimed(quest);
}

bool Quest::advance(int quest) {
    if (progress(quest) >= tagetnum[quest]) return false;
    (DataManager::getInstance()->*kCounters[quest].set)(progress(quest) + 1);
    return true;
}

void Quest::markClaimed(int quest) {
    (DataManager::getInstance()->*kCounters[quest].set)(DataManager::kQuestClaimed);
}
