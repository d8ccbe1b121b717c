/*
 * Shows a bubble on a gift box that removes itself after about 3.5 seconds, or sooner when the
 * next one replaces it.
 */
#include "Classes/layer/widgets/GiftTip.h"

namespace {

constexpr Vec2 kAboveBox{0, 30};
constexpr float kStaySeconds = 3;

}  // namespace

void showGiftTip(Weak<Node>& shown, Node* box, const std::string& picture, float anchorX) {
    if (shown) shown->remove();
    shown = box->add(Sprite::create(picture), 0, box->size().centre() + kAboveBox);
    shown->setName("gift_tip");
    // Anchored at its bottom edge, the bubble grows upwards from its tail.
    shown->setAnchor({anchorX, 0});
    shown->setScale(0.1f);
    shown->run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.1f, 1), delay(kStaySeconds),
                        scaleTo(0.1f, 1.1f), scaleTo(0.2f, 0), removeSelf()));
}
