// What everything on the board scores, and the star scores of a level file that gives none.
// The level tuner reads the points from here and notes them beside the star scores that it sets,
// so each point is a plain number on a line of its own.
#pragma once

#include <array>

inline constexpr int kPieceScore = 20;     // a cleared piece, times one more than the cascade
inline constexpr int kLayerScore = 50;     // a hit on a cage, a bubble, an obstacle or a box
inline constexpr int kSpecialScore = 200;  // a fired special, and a special swapped into another
inline constexpr int kCometScore = 1000;   // a comet of the bonus phase
// A move left over when the bonus phase is skipped or has no piece for its comet.
inline constexpr int kUnusedMoveScore = 2000;

using StarScores = std::array<int, 3>;
inline constexpr StarScores kEarlyStarScores{5000, 11000, 15000};
inline constexpr StarScores kLateStarScores{10000, 15000, 25000};
