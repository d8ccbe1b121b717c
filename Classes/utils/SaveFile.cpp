#include "Classes/utils/SaveFile.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/Document.h"
#include "engine/storage/Files.h"
#include "engine/storage/Transaction.h"

using namespace engine;

namespace savefile {
namespace {

// The space before the last pair is part of the format.
constexpr std::string_view kSumPair = ", \"_sum\":\"";
constexpr std::string_view kEnd = "\"}";
constexpr std::size_t kSumDigits = 16;
constexpr std::size_t kSumLength = kSumPair.size() + kSumDigits + kEnd.size();
constexpr const char* kPreviousEnding = ".previous";
constexpr const char* kAnew = "the game starts anew";

// FNV-1a, which changes with every byte that changes.
std::string sumDigits(std::string_view text) {
    std::uint64_t sum = 14695981039346656037u;
    for (const unsigned char byte : text) sum = (sum ^ byte) * 1099511628211u;
    return format("%016" PRIx64, sum);
}

// A document without a sum is one that was saved before documents had one, unless damage took the
// sum away: the copy before it is written with the first document that has one.
bool isGood(const std::string& text, bool summed) {
    const Sum sum = sumOf(text);
    return (sum == Sum::kRight || (sum == Sum::kNone && !summed)) &&
           Document::parseJson(text).has_value();
}

// Gives the good text of the file, or sets a damaged file aside with a line that ends with `then`.
std::optional<std::string> readGood(const std::string& path, bool summed, const char* then) {
    auto text = files::read(path);
    if (!text || isGood(*text, summed)) return text;
    if (const auto aside = files::moveAside(path)) {
        logLine("%s is damaged and was kept aside as %s; %s", path.c_str(), aside->c_str(), then);
    } else {
        logLine("%s is damaged and cannot be kept aside (%s); %s", path.c_str(),
                std::strerror(errno), then);
    }
    return std::nullopt;
}

}  // namespace

std::string withSum(std::string_view pairs) {
    std::string text(pairs);
    return text.append(kSumPair).append(sumDigits(pairs)).append(kEnd);
}

Sum sumOf(std::string_view text) {
    if (text.size() < kSumLength) return Sum::kNone;
    const std::string_view pairs = text.substr(0, text.size() - kSumLength);
    const std::string_view sum = text.substr(pairs.size());
    if (!sum.starts_with(kSumPair)) return Sum::kNone;
    const bool right =
        sum.ends_with(kEnd) && sum.substr(kSumPair.size(), kSumDigits) == sumDigits(pairs);
    return right ? Sum::kRight : Sum::kWrong;
}

std::optional<std::string> read(const std::string& path, bool played) {
    const std::string previous = path + kPreviousEnding;
    const bool hasPrevious = files::exists(previous);
    const bool found = files::exists(path);
    if (auto text =
            readGood(path, hasPrevious, hasPrevious ? "going on from the copy before it" : kAnew)) {
        return text;
    }
    if (!hasPrevious) {
        if (!found && played) {
            logLine("%s is missing, though levels have been played; %s", path.c_str(), kAnew);
        }
        return std::nullopt;
    }
    auto text = readGood(previous, false, kAnew);
    if (text && !found) logLine("%s is missing; going on from %s", path.c_str(), previous.c_str());
    return text;
}

void write(const std::string& path, const std::string& text, const std::string& replaced) {
    const Transaction unit;
    const std::string previous = path + kPreviousEnding;
    const std::string& before = replaced.empty() ? text : replaced;
    if (before != text || !files::exists(previous)) files::replace(previous, before);
    files::replace(path, text);
}

}  // namespace savefile
