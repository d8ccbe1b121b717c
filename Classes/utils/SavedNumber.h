// A number of a save document, whether that comes from the disk or from the cloud. Either may hold
// anything, so the number is brought into a range that leaves room for the sums made of it.
#pragma once

#include <algorithm>

#include "engine/storage/Document.h"

// `least` is also what a number that is missing reads as.
inline int savedNumber(const engine::Document& document, std::string_view name, int least = 0) {
    constexpr int kMostCoins = 2'000'000'000;
    constexpr int kMostOfAnythingElse = 10'000'000;
    return std::clamp(document.getInt(name, least), least,
                      name == "_money" ? kMostCoins : kMostOfAnythingElse);
}
