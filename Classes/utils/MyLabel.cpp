/*
 * Builds text nodes in two looks: still brown text, and white text on a backing picture that
 * rises, fades and then goes. The label does the moving inside its MyLabel, so the outer node is
 * free for the caller to place.
 */
#include "Classes/utils/MyLabel.h"

namespace {

constexpr const char* kToastName = "toast";
constexpr float kToastMargin = 24;
constexpr float kBackingHeight = 64;

Label* paragraph(const std::string& text, float width, Outline outline, Color color) {
    TextStyle style = gameFont(32, outline, color);
    style.wrapWidth = width;
    style.lineHeight = 40;
    return Label::create(text, style);
}

// A toast rises over whatever is on the screen, words included.
void addBacking(Label* label) {
    Sprite* backing = label->add(Sprite::create("toast.png"), -1, label->size().centre());
    // Only the height is fitted to the text: a label 80 high gives (80 + 24) / 64 = 1.625.
    backing->setScale(1, (label->size().height + kToastMargin) / kBackingHeight);
    // Without this the backing would stay opaque while the label fades.
    label->setCascadeOpacity(true);
}

}  // namespace

MyLabel::MyLabel(Label* label) {
    setCascadeOpacity(true);
    add(label);
}

MyLabel* MyLabel::create(const std::string& text) {
    Label* label = paragraph(text, 600, {}, kTextBrown);
    label->setPosition(0, 20);
    return make<MyLabel>(label);
}

MyLabel* MyLabel::createFail(const std::string& text) {
    Label* label = paragraph(text, 540, {kTextBrown, 2}, kWhite);
    addBacking(label);
    label->run(
        sequence(moveBy(1, {0, 200}), together(fadeOut(1), moveBy(1, {0, 50})), removeSelf()));
    return make<MyLabel>(label);
}

MyLabel* MyLabel::toast(Node* parent, int z, Vec2 position, const std::string& text) {
    // The name links one call to the next, so quick repeats replace the message and don't stack
    // up.
    parent->removeChild(kToastName);
    MyLabel* message = parent->add(createFail(text), z, position);
    message->setName(kToastName);
    return message;
}
