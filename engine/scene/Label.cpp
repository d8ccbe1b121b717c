/*
 * Turns text and style into a list of letters with pen positions whenever either changes, and
 * draws from that list each frame. Positions are stored at full size; the shrinking that makes
 * wide text fit is applied as a transform when drawing.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/text/Lines.h"

namespace engine {
namespace {

// The share of a line's spare room that lies to its left.
float indentOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

}  // namespace

// The result of the last typesetting. Without letters nothing is drawn, so the font may be null
// then.
struct Label::Typeset {
    struct Letter {
        char32_t code;
        Vec2 pen;
    };

    // Not owned.
    Font* font = nullptr;
    std::vector<Letter> letters;
    float outline = 0;
    float shrink = 1;
};

Label::Label(std::string text, TextStyle style)
    : m_text(std::move(text)), m_typeset(std::make_unique<Typeset>()) {
    setAnchor(kMiddle);
    setStyle(std::move(style));
}

// Defined here because the unique_ptr needs the complete Typeset to delete it.
Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    typeset();
}

void Label::setStyle(TextStyle style) {
    m_style = std::move(style);
    // The font has to be looked up before typesetting, which measures with it.
    m_typeset->font = m_style.font.empty() ? nullptr : Font::named(m_style.font);
    typeset();
}

void Label::typeset() {
    auto& [font, letters, outline, shrink] = *m_typeset;
    letters.clear();
    if (!font || m_text.empty() || m_style.size <= 0) return setSize({});

    outline = font->takesOutline() ? std::max(m_style.outline.width, 0.f) : 0;
    const auto lines = breakIntoLines(m_text, *font, m_style.size, m_style.wrapWidth);
    const float pitch =
        m_style.lineHeight > 0 ? m_style.lineHeight : font->lineHeight(m_style.size) + outline;
    // Wrapped text is exactly wrapWidth wide, with no margin. Otherwise the widest line counts,
    // plus the outline on both sides: 100 with an outline of 2 gives 104.
    const bool wraps = m_style.wrapWidth > 0;
    const float margin = wraps ? 0 : outline;
    const float room = wraps ? m_style.wrapWidth : std::ranges::max(lines, {}, &Line::width).width;
    const Size whole{room + 2 * margin, pitch * lines.size()};

    // The y axis points up and pens sit at mid-line, so two lines with a pitch of 40 have theirs
    // at 60 and 20.
    Vec2 pen{0, whole.height - pitch / 2};
    for (const Line& line : lines) {
        // A centred line of 60 in a room of 100 with a margin of 2 starts at 2 + 40 * 0.5 = 22.
        pen.x = margin + (room - line.width) * indentOf(m_style.align);
        for (const char32_t code : line.letters) {
            letters.push_back({code, pen});
            pen.x += font->advance(code, m_style.size);
        }
        pen.y -= pitch;
    }
    const bool tooWide = m_style.fitWidth > 0 && whole.width > m_style.fitWidth;
    // Both sides shrink alike: 200 by 40 with a fitWidth of 100 becomes 100 by 20.
    shrink = tooWide ? m_style.fitWidth / whole.width : 1;
    setSize({whole.width * shrink, whole.height * shrink});
}

void Label::draw(Canvas& canvas, const DrawState& state) const {
    const Typeset& set = *m_typeset;
    const Transform transform = state.transform * placement({0, 0}, 0, Vec2(set.shrink));
    // Includes the shrinking and the scale of all ancestors, so glyphs are requested for the size
    // they have on screen.
    const float density = canvas.density() * magnification(transform);
    const auto drawLetters = [&](Color color, float outline, Vec2 offset) {
        const DrawState inked{transform, modulate(state.tint, color)};
        for (const auto& [code, pen] : set.letters) {
            const auto [picture, box] = set.font->glyph(code, m_style.size, outline, density);
            // A glyph without a picture still moved the pen when the text was set.
            if (!picture.image) continue;
            canvas.drawPicture(inked, picture, {box.origin + pen + offset, box.size});
        }
    };
    const Shadow& shadow = m_style.shadow;
    // Back to front: shadow, outline, then the letters themselves.
    if (shadow.offset != Vec2(0)) drawLetters(shadow.color, set.outline, shadow.offset);
    if (set.outline > 0) drawLetters(m_style.outline.color, set.outline, {0, 0});
    drawLetters(m_style.color, 0, {0, 0});
}

}  // namespace engine
