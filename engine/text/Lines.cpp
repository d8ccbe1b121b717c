/*
 * Turns UTF-8 text into measured lines. `breakIntoLines` decodes the text and cuts it at its
 * newlines; each paragraph is then filled by `fillLines`, directly or, where a wrap width is
 * given, through `balanceLines`, which tries several widths. Widths come from the font's advances,
 * so no glyph is drawn up.
 */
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
        // The leading ones tell the byte's part: none for ASCII, one for a continuation, two to
        // four for the start of a longer letter. For C3 A9, the first byte leaves 3 and the second
        // 0x29, which join to 0xE9. Stray continuations and unfinished letters are dropped.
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
    // A word that fills the line alone stays there, and the caller goes on with an empty line, so
    // the word is split.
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
        // Spaces may run past the width and do not start a line. It loops because the word moved
        // down may still leave no room for a wide letter; an empty line takes any letter, which
        // ends it.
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

// Fills the lines at the narrowest width that takes no more of them than `width` does, so that the
// words are shared out and no last line is left with one short word.
std::vector<Line> balanceLines(const std::u32string& paragraph, Font& font, float size,
                               float width) {
    constexpr int kSteps = 12;
    std::vector<Line> lines = fillLines(paragraph, font, size, width);
    float low = widestWord(paragraph, font, size), high = width;
    // With one line there is nothing to share out, and a width below the widest word would split
    // it.
    if (lines.size() < 2 || low >= high) return lines;
    const auto fits = [&](float narrower) {
        return fillLines(paragraph, font, size, narrower).size() <= lines.size();
    };
    if (fits(low)) {
        high = low;
    } else {
        // `high` fits throughout and `low` does not, so the result takes no extra line. Twelve
        // halvings bring a range of 400 units down to about 0.1.
        for (int step = 0; step < kSteps; ++step) {
            const float middle = (low + high) / 2;
            (fits(middle) ? high : low) = middle;
        }
    }
    return fillLines(paragraph, font, size, high);
}

}  // namespace

std::vector<Line> breakIntoLines(std::string_view text, Font& font, float size, float wrapWidth) {
    std::vector<Line> lines;
    const std::u32string letters = decodeUtf8(text);
    // The `<=` gives an empty text one empty line, and "a\n" a second, empty one.
    for (std::size_t start = 0; start <= letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        const std::u32string paragraph = letters.substr(start, end - start);
        std::ranges::move(wrapWidth > 0 ? balanceLines(paragraph, font, size, wrapWidth)
                                        : fillLines(paragraph, font, size, 0),
                          std::back_inserter(lines));
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
