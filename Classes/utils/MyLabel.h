// The game's lettering: the styles of its font, the guide's text and the short message that rises
// from a button.
#pragma once

#include "Classes/Prelude.h"

inline constexpr Color kTextBrown{165, 42, 42};
inline constexpr Color kTextCream{254, 236, 201};
inline constexpr Color kRust{162, 42, 42};
inline constexpr Color kOutlineGreen{33, 153, 103};

// `Label::create("x200", gameFont(32, {kOutlineGreen, 3}))`
inline TextStyle gameFont(float size, Outline outline = {}, Color color = kWhite) {
    return {.font = kGameFont, .size = size, .color = color, .outline = outline};
}

class MyLabel : public Node {
public:
    // A guide's text.
    static MyLabel* create(const std::string& text);
    // A message that rises and fades.
    static MyLabel* createFail(const std::string& text);
    // Shows such a message on `parent`, in place of the one that it may still be showing.
    static MyLabel* toast(Node* parent, int z, Vec2 position, const std::string& text);

    explicit MyLabel(Label* label);
};
