// What single specials and their combinations have in common.
#pragma once

#include "Classes/game/Codes.h"
#include "engine/core/Random.h"

inline constexpr float kSpecialSoundGap = 0.08f;
inline constexpr float kNothingFired = -1;  // in place of the seconds that an effect needs

inline Special randomLine() {
    return engine::randomBelow(2) == 0 ? Special::Horizontal : Special::Vertical;
}
