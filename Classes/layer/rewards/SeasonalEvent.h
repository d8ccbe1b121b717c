// The rules of the seasonal event that its popups and its button on the home page share.
#pragma once

#include <array>

// The bells at which each claim of a cycle falls due. The first is the free gift that starts it;
// the others open a box each.
inline constexpr std::array kBellsForClaim{0, 5, 20, 50};
inline constexpr int kEventClaims = kBellsForClaim.size();
inline constexpr int kEventBoxes = kEventClaims - 1;

inline constexpr int kFreeGiftsPerDay = 6;
