// The automatic player's judgement: what each legal move would do for the level's targets, going by
// what is on the board now. The board's own matching says what a swap clears.
#pragma once

#include "Classes/game/GameKernel.h"

// A tap on a special has both cells the same.
struct Move {
    Cell from;
    Cell to;
};

class MoveChooser {
public:
    // Swaps are tried out in the board's model, and taken back.
    explicit MoveChooser(GameKernel& board);

    // Nothing when no move is legal.
    std::optional<Move> best();

private:
    std::optional<float> worthOf(Move move);
    std::optional<float> worthOfSwapped(const BaseBox& dragged, const BaseBox& other);
    float worthOfMatch(Cell cell);
    float worthOfCombination(const BaseBox& dragged, const BaseBox& other) const;
    float worthOfColour(const BaseBox& sample) const;
    float worthOfFiring(const BaseBox& special) const;
    template <class Reaches>
    float worthOfBlast(Cell centre, Reaches reaches) const;

    float worthOfHit(Cell cell) const;
    float worthOfClearing(Cell cell) const;
    float worthOfNeighbours(const GameKernel::Cells& cleared) const;
    float worthOfBlocker(Cell cell) const;
    float worthOfObstacle(const Obstacle& obstacle) const;
    float worthOfFloor(Cell cell) const;
    float worthOfGrass(Cell cell) const;
    float worthOfBuilding(Status mark) const;
    float want(int targetCode) const;

    GameKernel& m_board;
    Grid<float> m_stir;  // clearing near and below what is wanted brings new pieces to it
};
