// Names and numbers of the board's display that several of its mechanics use.
#pragma once

namespace Mascot {
inline constexpr const char* kCheer = "animation";
inline constexpr const char* kIdle = "animation1";
inline constexpr const char* kFidget = "animation2";
}  // namespace Mascot

// The frame animation of something arriving: at a target's icon, or in the propeller's gauge.
inline constexpr const char* kCollectBurst = "collect";

inline constexpr int kToolBarZ = -1;  // with its buttons

// Between the board and the popup that ends a level.
inline constexpr int kResultCoverTag = 800;
inline constexpr int kResultCoverZ = 99;
inline constexpr int kResultZ = 100;

// Children of the board that are found again by name.
inline constexpr const char* kSkipOverlayName = "tap_skip";
