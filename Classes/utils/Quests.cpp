/*
 * Reads and writes the quest counters through a table of accessors, and judges them against the
 * targets. The counter is the only state: a claim overwrites the progress in it.
 */
#include "Classes/utils/Quests.h"

#include "Classes/utils/DataManager.h"
#include "Classes/utils/Unlocks.h"

namespace {

struct Counter {
    int (*get)();
    void (*set)(int);
};

DataManager& data() {
    return *DataManager::getInstance();
}

// Rows follow the order of the enum, because the quest number is the index.
constexpr Counter kCounters[Quest::Count] = {
    {[] { return data().getCompleteLevel(); }, [](int n) { data().setCompleteLevel(n); }},
    {[] { return data().getUseTool(); }, [](int n) { data().setUseTool(n); }},
    {[] { return data().getWatchVideo(); }, [](int n) { data().setWatchVideo(n); }},
};

}  // namespace

bool Quest::areOpen() {
    return data().getMaxLv(kNormalMode) >= Unlock::Tasks;
}

int Quest::progress(int quest) {
    return kCounters[quest].get();
}

bool Quest::isClaimed(int quest) {
    return progress(quest) == DataManager::kQuestClaimed;
}

bool Quest::isDue(int quest) {
    return progress(quest) >= tagetnum[quest] && !isClaimed(quest);
}

bool Quest::advance(int quest) {
    // With a target of 5, a counter at 4 goes to 5 and returns true; the next call changes
    // nothing.
    if (progress(quest) >= tagetnum[quest]) return false;
    kCounters[quest].set(progress(quest) + 1);
    return true;
}

void Quest::markClaimed(int quest) {
    kCounters[quest].set(DataManager::kQuestClaimed);
}
