// A number of a save document, whether that comes from the disk or from the cloud. Either may hold
// anything, so the number is brought into the range of its kind.
#pragma once

#include "Classes/utils/Amounts.h"
#include "engine/storage/Document.h"

// `least` is also what a number that is missing reads as.
inline int savedNumber(const engine::Document& document, std::string_view name, int least = 0) {
    const int most = name == "_money" ? amount::kCoins.most : amount::kCounts.most;
    return amount::Range{least, most}.of(document.getInt(name, least));
}
