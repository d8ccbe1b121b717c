// Text in a TrueType or a bitmap font, anchored at its middle and as large as its text.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Center, Right };

struct Outline {
    Color color = kBlack;
    float width = 0;
};

struct Shadow {
    Color color = kBlack;
    Vec2 offset{};  // none when zero
};

struct TextStyle {
    std::string font{};  // a ".ttf" or a ".fnt" asset; a bitmap font has its own size and outline
    float size = 32;
    Color color = kWhite;
    Outline outline{};
    Shadow shadow{};
    Align align = Align::Center;
    float wrapWidth = 0;   // lines break at this width, which is then the label's
    float lineHeight = 0;  // 0 is the font's own
    float fitWidth = 0;    // wider text shrinks to this width
};

class Label : public Node {
public:
    static Label* create(std::string text, TextStyle style) {
        return make<Label>(std::move(text), std::move(style));
    }
    explicit Label(std::string text = "", TextStyle style = {});
    ~Label() override;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setNumber(int number) { setText(std::to_string(number)); }
    const TextStyle& style() const { return m_style; }
    void setStyle(TextStyle style);

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    struct Typeset;
    void typeset();

    std::string m_text;
    TextStyle m_style;
    std::unique_ptr<Typeset> m_typeset;
};

}  // namespace engine
