// One play of a level by the automatic player, as a newcomer meets it: with its guide and with no
// booster. The same trial ends the same way, whatever was played before it.
#pragma once

#include "tools/drive/Board.h"

namespace drive {

struct Trial {
    bool hard = false;
    int number = 1;
    std::uint32_t seed = 0;
    // Plays the bonus phase as if the level had given this many moves; 0 leaves it out.
    int scoredMoves = 0;
};

struct TrialResult : Outcome {
    std::vector<int> metAt;      // for each target, the move that completed it; 0 if none did
    std::vector<int> remaining;  // of each target
    int shuffles = 0;            // for want of a move
};

// Opens the trial's board without playing it.
GameKernel& open(Driver& game, const Trial& trial);
TrialResult play(Driver& game, const Trial& trial);

}  // namespace drive
