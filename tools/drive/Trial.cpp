/*
 * Plays one level or hard stage from a set clock and seed and reports how it went. play() opens
 * the board, lets autoplay() make the moves while a callback takes notes, and plays out the bonus
 * of a won game if a score is wanted.
 */
#include "tools/drive/Trial.h"

#include "Classes/scene/LevelScene.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Clock.h"

namespace drive {
namespace {

// Otherwise an earlier visit to the level would change how this one opens.
void forgetGuide(int level) {
    if (key::guideShown(level).get()) key::guideShown(level).set(false);
    for (int tool = 0; tool < kToolCount; ++tool) {
        if (level != PropSystem::kToolUnlockLevel[tool]) continue;
        key::toolUnlocked[tool].set(false);
        key::freeToolsGiven[tool].set(false);
    }
}

}  // namespace

GameKernel& open(Driver& game, const Trial& trial) {
    // Clock and seed are set before the board opens, so that its opening already depends on them.
    wallClock::setVirtual(Options{}.now);
    saltRandom(trial.seed);
    if (!trial.hard) {
        forgetGuide(trial.number);
        return openLevel(game, trial.number);
    }
    LevelScene::curLevel = 1;  // too early for the propeller
    return openHardStage(game, trial.number);
}

TrialResult play(Driver& game, const Trial& trial) {
    GameKernel& board = open(game, trial);
    TrialResult result;
    result.metAt.resize(board.m_targetCount);
    int shufflesInARow = 0;
    // Assigns only the Outcome part, leaving what the callback noted.
    static_cast<Outcome&>(result) = autoplay(game, [&] {
        for (int i = 0; i < board.m_targetCount; ++i)
            if (board.m_remaining[i] < 1 && !result.metAt[i]) result.metAt[i] = board.m_movesUsed;
        // Counts rises only: 0, 1, 2, 0, 1 adds three.
        result.shuffles += board.m_shuffleCount > shufflesInARow && !board.m_toolShuffle;
        shufflesInARow = board.m_shuffleCount;
    });
    result.remaining.assign(board.m_remaining.begin(),
                            board.m_remaining.begin() + board.m_targetCount);
    if (result.won && trial.scoredMoves > 0) {
        // With 30 scored moves and 22 used, 8 are left for the bonus; with 35 used, none.
        board.m_moves = std::max(0, trial.scoredMoves - result.movesUsed);
        result.score = playOutBonus(game);
    }
    return result;
}

}  // namespace drive
