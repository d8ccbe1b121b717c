// The range of each kind of count the player owns, and the sums that keep to it. The amounts added
// may come from the store, a cloud copy or the host, which can hold anything, so a sum that would
// pass the top of its range stops there instead of wrapping round to a negative count.
#pragma once

#include <algorithm>
#include <cstdint>

namespace amount {

struct Range {
    int least;
    int most;

    constexpr int of(std::int64_t value) const {
        return static_cast<int>(std::clamp<std::int64_t>(value, least, most));
    }
    constexpr int plus(int count, int amount) const { return of(std::int64_t{count} + amount); }
    constexpr int minus(int count, int amount) const { return of(std::int64_t{count} - amount); }
    constexpr int times(int count, int factor) const { return of(std::int64_t{count} * factor); }
};

// Ten digits, which the coin counters squeeze into their width.
inline constexpr Range kCoins{0, 2'000'000'000};
// Boosters, stars, chests, carrots, intimacy, levels, bells, quests, streaks and the like. Far more
// than play can earn, and what a save has always been read up to.
inline constexpr Range kCounts{0, 10'000'000};
// -1 is a booster that was never owned.
inline constexpr Range kBoosters{-1, kCounts.most};
// Seconds of unlimited lives: some 115 days.
inline constexpr Range kSeconds{0, kCounts.most};

}  // namespace amount
