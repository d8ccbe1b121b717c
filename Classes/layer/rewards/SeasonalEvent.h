// The rules of the seasonal event that its popups and its button on the home page share.
#pragma once

#include <array>

#include "Classes/layer/widgets/Reward.h"

// The bells at which each claim of a cycle falls due. The first is the free gift that starts it;
// the others open a box each.
inline constexpr std::array kBellsForClaim{0, 5, 20, 50};
inline constexpr int kEventClaims = kBellsForClaim.size();
inline constexpr int kEventBoxes = kEventClaims - 1;
// What each claim gives, as the event's words and its boxes' tips show it.
inline constexpr Reward kEventClaimRewards[kEventClaims] = {
    {.unlimitedSeconds = kHour / 2},
    {.outTools = {1, 0, 0}, .unlimitedSeconds = kHour / 2, .coins = 50},
    {.outTools = {1, 1, 0}, .unlimitedSeconds = kHour, .coins = 100},
    {.tools = {1, 1, 1}, .coins = 200},
};

inline constexpr int kFreeGiftsPerDay = 6;
// In the ladder's order, as the gifts' tips show them.
inline constexpr Reward kFreeGifts[kFreeGiftsPerDay] = {
    {.unlimitedSeconds = kHour / 4, .coins = 50},
    {.tools = {1, 0, 0}, .coins = 50},
    {.unlimitedSeconds = kHour / 2, .coins = 100},
    {.tools = {1, 0, 0}, .unlimitedSeconds = kHour, .coins = 150},
    {.tools = {1, 1, 0}, .unlimitedSeconds = kHour, .coins = 200},
    {.tools = {1, 1, 1}, .unlimitedSeconds = 2 * kHour, .coins = 300},
};
