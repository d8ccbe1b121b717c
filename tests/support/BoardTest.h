// The fixture of the board's tests: a level from a few lines of text, played by real touches.
#pragma once

#include "tests/support/GameTest.h"
#include "tools/drive/Board.h"

// Rows from the top, cells apart by spaces, and a cell's objects by their names in a level file,
// joined by "+":
//
//     ".  .          1  ."
//     "1  1+cage_11  .  51"
//
// "." is a filler piece of colour 5 to 8: fillers never match each other and offer no move. "?" is
// left to the random fill. A board without a move gets shuffled, so park a line special in a
// corner.
using BoardRows = std::vector<std::string>;
// They replace these: 20 moves, a target out of reach, and nothing but biscuits dropping in, so
// that chance starts no cascade.
using LevelProperties = std::map<std::string, std::string>;

std::string levelFileText(const BoardRows& rows, LevelProperties properties = {});

class BoardTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr int kPlainLevel = 5;  // no guide, no booster, no propeller
    static inline const std::string kFiveColours = "20:20:20:20:20:0:0:0:0:0";  // for "show"
    // Each tap on the bottom left cell spends a move.
    static inline const BoardRows kStackOfLines{". . . .", "21 . . .", "31 . . .", "21 . . .",
                                                "41 . . ."};

    // Opens the level, launching the game first if need be.
    void open(const BoardRows& rows, const LevelProperties& properties = {},
              int level = kPlainLevel);
    // The same, and waits for the first move.
    void play(const BoardRows& rows, const LevelProperties& properties = {},
              int level = kPlainLevel);

    static GameKernel& board() { return drive::currentBoard(); }
    void startSwap(Cell from, Cell to) { drive::swapCells(game, from, to); }
    // These wait for the next move, and fail the test when the turn does not end at rest.
    void swap(Cell from, Cell to);
    void tap(Cell cell);
    void finishTurn();
    // Every piece stands still and whole on its cell, and no other piece is left on the board.
    void expectAtRest();

    // The piece as a level file would name it ("3", "31", "10", "102"), or "" for none.
    static std::string pieceAt(Cell cell);
};

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.col << ", " << cell.row << ')';
}
