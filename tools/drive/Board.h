// The board that is on stage, as the driver opens it, touches it and waits for it.
#pragma once

#include "Classes/game/GameKernel.h"
#include "tools/drive/Driver.h"

namespace drive {

// Both replace the scene, and are refused when the level's file is.
GameKernel& openLevel(Driver& game, int level);
GameKernel& openHardStage(Driver& game, int stage);

// Null, or refused, when no level is being played.
GameKernel* findBoard();
GameKernel& currentBoard();

// Runs until the board takes a move, for at most `seconds`; tells whether it came to that.
bool settle(Driver& game, double seconds = 60);
void tapCell(Driver& game, Cell cell);
void swapCells(Driver& game, Cell from, Cell to);

struct Outcome {
    bool won = false;
    bool stuck = false;
    int movesUsed = 0;
    int score = 0;
    double seconds = 0;
};

// The automatic player plays until the targets are met or the moves are spent. `watch` is called
// after every frame.
Outcome autoplay(Driver& game, const std::function<void()>& watch = {});
// Runs a won level's bonus phase to its end; returns the score that the stars are given for.
int playOutBonus(Driver& game);

}  // namespace drive
