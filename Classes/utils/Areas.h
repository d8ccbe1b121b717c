// The areas that the levels fall into, and the backdrops that they take in turn.
#pragma once

#include <algorithm>

// The first level of each of the early areas. From the last of them on all are of one length.
inline constexpr int newplist_level[] = {1, 21, 41, 61, 81, 101, 151, 201, 251, 301};
inline constexpr int kLateAreaLevels = 100;

// From 0.
constexpr int areaOf(int level) {
    const int* first = std::upper_bound(newplist_level + 1, std::end(newplist_level), level) - 1;
    return static_cast<int>(first - newplist_level) + (level - *first) / kLateAreaLevels;
}

// The number in "level/bg%d.png".
constexpr int areaBackdrop(int level) {
    constexpr int kMapBackdrops = 6;
    return areaOf(level) % kMapBackdrops + 1;
}
