// A typeface. Measuring is cheap and needs no graphics; a glyph is drawn up only when it is shown.
// Lengths are in design units, for text of the given size.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

struct Glyph {
    Picture picture;  // without an image when there is nothing to see
    Rect box;         // from the pen, which moves along the middle of the line
};

class Font {
public:
    // A ".fnt" or a TrueType asset. Null, and a report, when it is missing or malformed.
    static Font* named(const std::string& name);
    virtual ~Font() = default;

    virtual bool takesOutline() const = 0;
    virtual float lineHeight(float size) const = 0;
    // A letter that the font lacks is reported, and takes no room.
    virtual float advance(char32_t letter, float size) = 0;
    // The letter swollen by `outline`, sharp at `density` screen pixels to the unit.
    virtual Glyph glyph(char32_t letter, float size, float outline, float density) = 0;

protected:
    explicit Font(std::string name) : m_name(std::move(name)) {}
    void reportLacking(char32_t letter) const;

private:
    std::string m_name;
};

// Both are null when the file's content is no such font.
std::unique_ptr<Font> readTrueTypeFont(const std::string& name, std::string content);
std::unique_ptr<Font> readBitmapFont(const std::string& name, const std::string& content);

}  // namespace engine
