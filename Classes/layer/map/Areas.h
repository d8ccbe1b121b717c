// The areas that the levels fall into, and the backdrops that they take in turn.
#pragma once

// From 0. Areas are 20 levels long at first, then 50, then 100.
constexpr int areaOf(int level) {
    const int won = level - 1;
    if (won < 100) return won / 20;
    return won < 300 ? 5 + (won - 100) / 50 : 9 + (won - 300) / 100;
}

// The number in "level/bg%d.png".
constexpr int areaBackdrop(int level) {
    constexpr int kBackdrops = 6;
    return areaOf(level) % kBackdrops + 1;
}
