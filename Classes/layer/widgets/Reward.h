// A bundle of boosters, unlimited lives and coins, and the ways to give one. A reward is stored the
// moment it is given; whatever flies across the screen afterwards only shows it.
#pragma once

#include <array>
#include "Classes/utils/TimeRecorder.h"

// The pictures of the things that can be given.
inline constexpr std::array<const char*, 6> kBoosterPictures{
    "play/tool_1.png",    "play/tool_2.png",    "play/tool_3.png",
    "play/out_tool1.png", "play/out_tool2.png", "play/out_tool3.png"};
inline constexpr const char* kExtraMovesPicture = kBoosterPictures[3];
inline constexpr const char* kCoinPicture = "level/jinbi.png";
inline constexpr const char* kLifePicture = "level/aixin.png";
inline constexpr const char* kUnlimitedPicture = "level/aixin2.png";
inline constexpr const char* kCarrotPicture = "pet/luobo.png";

inline constexpr int kHour = kSecondsPerHour;  // short, for the tables of rewards

struct Reward {
    std::array<int, 3> tools{};     // spoon, hammer, windmill
    std::array<int, 3> outTools{};  // three moves, line and bomb, colour bomb
    int unlimitedSeconds = 0;
    int coins = 0;

    // Every part multiplied, as a video doubles it.
    Reward times(int factor) const;

    // Gives everything at once and saves.
    void grant() const;
    // Gives all but the coins and saves: the `grant` of a Purchase.
    void grantItems() const;
    // Has the map fly the reward in. Its coins are stored as owed, and the map credits them when
    // their shower starts, or at its next start.
    void flyIn() const;
    // The same with a fly-in that starts later; the coins are owed from now.
    void flyInAfter(float seconds) const;
    // The same for a reward whose coins are stored as owed already.
    void flyInOwed() const;
    // `grantItems` and `flyIn`: how a popup on the map gives a reward.
    void handToMap() const;
};

// Adds lives; those above the cap go to the list of spare lives. Saves.
void grantLives(int count);
