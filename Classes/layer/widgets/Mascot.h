// The animations of the fox, "petskin", who sits beside the board and lives on the pet's page.
#pragma once

namespace Mascot {
inline constexpr const char* kCheer = "animation";
inline constexpr const char* kIdle = "animation1";
inline constexpr const char* kFidget = "animation2";
inline constexpr const char* kEat = "animation4";
}  // namespace Mascot
