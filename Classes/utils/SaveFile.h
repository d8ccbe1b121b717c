// The save document on disk. Each document carries a sum of its own content as its last pair, and
// the one it replaced stays beside it, so that a flipped bit, a copied block or a lost file is seen
// rather than read as progress: the damaged file is kept aside and the last good one read instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace savefile {

enum class Sum {
    kNone,   // saved before documents carried one, or by hand
    kRight,  //
    kWrong,  // the text has changed since it was written
};

// `pairs` is a document without its end: "{" and the pairs.
std::string withSum(std::string_view pairs);
Sum sumOf(std::string_view text);

// The text of the last good document, or nothing when there is none. `played` tells that the player
// has been here before, so that a document gone without a trace is still mentioned.
std::optional<std::string> read(const std::string& path, bool played);
// Replaces the document, and keeps `replaced`, the good one that it held till now, beside it, in
// one unit. The first document of all is kept beside itself.
void write(const std::string& path, const std::string& text, const std::string& replaced);

}  // namespace savefile
