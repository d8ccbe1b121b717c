// The three daily quests, as their counters in the save document tell them: counting up to a
// target, due from there on, and claimed once the counter holds `DataManager::kQuestClaimed`.
#pragma once

#include <array>

namespace Quest {

enum : int { WinLevels, UseBoosters, WatchVideos, Count };

// Whether the player has come far enough to be given quests.
bool areOpen();

int progress(int quest);
bool isClaimed(int quest);
bool isDue(int quest);
// Both change memory only. The first counts a step, or is false once the target has been reached.
bool advance(int quest);
void markClaimed(int quest);

}  // namespace Quest

// The target of each quest.
inline constexpr std::array<int, Quest::Count> tagetnum{10, 5, 8};
