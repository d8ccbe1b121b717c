// Names and numbers of the board's display that several of its mechanics use.
#pragma once

// The frame animation of something arriving: at a target's icon, or in the propeller's gauge.
inline constexpr const char* kCollectBurst = "collect";

inline constexpr int kBackdrops = 3;  // "game/bg%d.png", from 1

inline constexpr int kToolBarZ = -1;  // with its buttons

// Between the board and the popup that ends a level.
inline constexpr int kResultCoverTag = 800;
inline constexpr int kResultCoverZ = 99;
inline constexpr int kResultZ = 100;

// Children of the board that are found again by name.
inline constexpr const char* kSkipOverlayName = "tap_skip";
