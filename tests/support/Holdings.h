// What a player owns, or a reward holds, in a form that can be compared, added up and printed.
#pragma once

#include "Classes/layer/widgets/Reward.h"

// Six boosters, unlimited seconds, coins.
using Holdings = std::array<int, 8>;

constexpr Holdings holdingsOf(const Reward& reward) {
    const auto [tools, outTools, seconds, coins] = reward;
    return {tools[0], tools[1], tools[2], outTools[0], outTools[1], outTools[2], seconds, coins};
}
