#include "engine/text/Lines.h"

#include <algorithm>
#include <bit>
#include <iterator>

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

// Breaks one paragraph, filling each line before it starts the next.
std::vector<Line> fillLines(const std::u32string& paragraph, Font& font, float size, float width) {
    const auto measure = [&](Line& line) {
        line.width = 0;
        for (const char32_t letter : line.letters) line.width += font.advance(letter, size);
    };
    std::vector<Line> lines(1);
    for (const char32_t letter : paragraph) {
        const float advance = font.advance(letter, size);
        while (width > 0 && letter != U' ' && !lines.back().letters.empty() &&
               lines.back().width + advance > width) {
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

float widestWord(const std::u32string& paragraph, Font& font, float size) {
    float widest = 0, word = 0;
    for (const char32_t letter : paragraph) {
        word = letter == U' ' ? 0 : word + font.advance(letter, size);
        widest = std::max(widest, word);
    }
    return widest;
}

// The narrowest width that takes no more lines than `width` does, so that the words are shared out
// and no last line is left with one short word.
float balancedWidth(const std::u32string& paragraph, Font& font, float size, float width) {
    constexpr int kSteps = 12;
    const std::size_t lines = fillLines(paragraph, font, size, width).size();
    float low = widestWord(paragraph, font, size), high = width;
    if (lines < 2 || low >= high) return width;
    if (fillLines(paragraph, font, size, low).size() <= lines) return low;
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (low + high) / 2;
        (fillLines(paragraph, font, size, middle).size() <= lines ? high : low) = middle;
    }
    return high;
}

}  // namespace

std::vector<Line> breakIntoLines(std::string_view text, Font& font, float size, float wrapWidth) {
    std::vector<Line> lines;
    const std::u32string letters = decodeUtf8(text);
    for (std::size_t start = 0; start <= letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        const std::u32string paragraph = letters.substr(start, end - start);
        const float width = wrapWidth > 0 ? balancedWidth(paragraph, font, size, wrapWidth) : 0;
        std::ranges::move(fillLines(paragraph, font, size, width), std::back_inserter(lines));
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
