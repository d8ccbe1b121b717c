#include "engine/text/Lines.h"

#include <bit>

namespace engine {
namespace {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    char32_t letter = 0;
    int bytesToCome = 0;
    for (const unsigned char byte : text) {
        const int ones = std::countl_one(byte);
        const char32_t bits = byte & (0x7F >> ones);
        if (ones == 0) {
            letters += bits;
            bytesToCome = 0;
        } else if (ones > 1) {
            letter = bits;
            bytesToCome = ones <= 4 ? ones - 1 : 0;
        } else if (bytesToCome > 0) {
            letter = letter << 6 | bits;
            if (--bytesToCome == 0) letters += letter;
        }
    }
    return letters;
}

// Takes the last word off a line that has run over, with the spaces before it.
std::u32string takeLastWord(std::u32string& line) {
    const std::size_t space = line.rfind(U' ');
    if (space == std::u32string::npos) return {};
    std::u32string word = line.substr(space + 1);
    line.erase(line.find_last_not_of(U' ', space) + 1);
    return word;
}

}  // namespace

std::vector<Line> breakIntoLines(std::string_view text, Font& font, float size, float wrapWidth) {
    const auto measure = [&](Line& line) {
        line.width = 0;
        for (const char32_t letter : line.letters) line.width += font.advance(letter, size);
    };
    std::vector<Line> lines(1);
    for (const char32_t letter : decodeUtf8(text)) {
        if (letter == U'\n') {
            lines.emplace_back();
            continue;
        }
        const float advance = font.advance(letter, size);
        while (wrapWidth > 0 && letter != U' ' && !lines.back().letters.empty() &&
               lines.back().width + advance > wrapWidth) {
            Line next{takeLastWord(lines.back().letters)};
            measure(lines.back());
            measure(next);
            lines.push_back(std::move(next));
        }
        lines.back().letters += letter;
        lines.back().width += advance;
    }
    return lines;
}

}  // namespace engine
