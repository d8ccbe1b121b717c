// Fonts in the ".fnt" text format: lines of a tag and key=value fields, and pages of pictures.
#include <charconv>
#include <sstream>
#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {
namespace {

// A field's value, without its quotes; empty when the line has none.
std::string field(const std::string& line, const std::string& key) {
    // The space in front keeps a key from being found at the end of a longer one.
    std::size_t start = line.find(" " + key + "=");
    if (start == std::string::npos) return {};
    start += key.size() + 2;
    const bool quoted = line[start] == '"';
    start += quoted;
    // A quoted value may hold spaces. When no end is found, the rest of the line is taken.
    return line.substr(start, line.find(quoted ? '"' : ' ', start) - start);
}

// Reads a leading whole number, with its minus if there is one: "-3" gives -3 and "1.5" gives 1. A
// missing field or one without digits gives 0.
int number(const std::string& line, const std::string& key) {
    const std::string text = field(line, key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Vec2 pair(const std::string& line, const std::string& first, const std::string& second) {
    return Vec2(number(line, first), number(line, second));
}

// The font has the one size it was drawn in, so the sizes asked for are ignored. It is read in a
// single pass, and `readLetter` needs the line height and the pages, so their lines have to stand
// before those of the letters.
class BitmapFont : public Font {
public:
    BitmapFont(const std::string& name, const std::string& content) : Font(name) {
        std::istringstream lines(content);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("common ")) {
                m_lineHeight = number(line, "lineHeight");
            } else if (line.starts_with("page ")) {
                m_pages[number(line, "id")] =
                    pictures::get(pictures::beside(name, field(line, "file")));
            } else if (line.starts_with("char ")) {
                readLetter(line);
            }
        }
    }

    bool isEmpty() const { return m_letters.empty(); }
    bool takesOutline() const override { return false; }
    float lineHeight(float) const override { return m_lineHeight; }
    float advance(char32_t letter, float) override { return find(letter).advance; }
    Glyph glyph(char32_t letter, float, float, float) override { return find(letter).glyph; }

private:
    struct Letter {
        Glyph glyph;
        float advance = 0;
    };

    void readLetter(const std::string& line) {
        const Picture* page = m_pages[number(line, "page")];
        // A letter on an unknown page is left out and later counts as lacking.
        if (!page) return;
        const Vec2 extent = pair(line, "width", "height");
        const Vec2 offset = pair(line, "xoffset", "yoffset");
        const Size size{extent.x, extent.y};
        // The file measures down from the top of the line, the box up from its middle. With a line
        // height of 40, an offset of 6 and a height of 20, the bottom lies at 20 - 6 - 20 = -6 and
        // the top at 14.
        m_letters[number(line, "id")] = {
            {{page->image, {page->area.origin + pair(line, "x", "y"), size}},
             {{offset.x, m_lineHeight / 2 - offset.y - size.height}, size}},
            static_cast<float>(number(line, "xadvance"))};
    }

    const Letter& find(char32_t letter) {
        // A lacking letter gets an empty entry, so it is reported at its first use only and has no
        // width.
        const auto [entry, isLacking] = m_letters.try_emplace(letter);
        if (isLacking) reportLacking(letter);
        return entry->second;
    }

    float m_lineHeight = 0;
    std::unordered_map<int, const Picture*> m_pages;
    std::unordered_map<char32_t, Letter> m_letters;
};

}  // namespace

std::unique_ptr<Font> readBitmapFont(const std::string& name, const std::string& content) {
    auto font = std::make_unique<BitmapFont>(name, content);
    // Has to be asked before any letter is looked up, as a lookup adds entries.
    if (font->isEmpty()) return nullptr;
    return font;
}

}  // namespace engine
