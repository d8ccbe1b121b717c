// Breaking UTF-8 text into measured lines.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

struct Line {
    std::u32string letters;
    float width = 0;
};

// Breaks at every '\n' and, when `wrapWidth` is above 0, between words, into as few lines as that
// width allows and of widths as even as can be; a word that is longer than a line is split. Bytes
// that are no UTF-8 are left out.
std::vector<Line> breakIntoLines(std::string_view text, Font& font, float size, float wrapWidth);

}  // namespace engine
