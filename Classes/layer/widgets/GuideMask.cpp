/*
 * Darkens the screen around a hole and decides touch by touch whether what lies beneath may have
 * it. The sheet both draws the dark and carries the listener.
 */
#include "Classes/layer/widgets/GuideMask.h"
#include "Classes/utils/MyUtils.h"

namespace {

// Large enough to cover the window from a parent that is shrunk or stands at the window's centre.
constexpr float kSheetScale = 4;
constexpr int kWordsZ = 200;

}  // namespace

GuideMask::GuideMask(Node* hole, int opacity, float fadeSeconds)
    : ClippingNode(hole), m_sheet(add(ColorLayer::create(kBlack.withAlpha(0)))) {
    setName(kName);
    setInverted(true);
    // Parts of the stencil that are less than half opaque cut no hole.
    setAlphaThreshold(0.5f);
    m_sheet->setName("layer");
    m_sheet->setScale(kSheetScale);
    m_sheet->run(fadeTo(fadeSeconds, opacity));
}

TouchListener& GuideMask::admitOnlyHole(std::function<void()> ended) {
    TouchListener& listener = m_sheet->listenToTouches({});
    listener.began = [this, &listener](const Touch& touch) {
        // Set anew for each touch, before the listener passes it on. The test uses the stencil's
        // bounding box, so transparent corners inside it let touches through too.
        listener.swallows = !stencil()->boxInParent().contains(toLocal(touch.position));
        // Claims the touch even inside the hole, since `ended` is heard only for touches that were
        // claimed.
        return true;
    };
    if (ended) listener.ended = [ended](const Touch&) { ended(); };
    return listener;
}

Sprite* GuideMask::addPanel(Vec2 place, const std::string& picture) {
    Sprite* panel = add(Sprite::create(picture), kWordsZ, place);
    panel->setName("grade_bg");
    panel->setScale(MyUtils::narrowScale());
    return panel;
}

Sprite* GuideMask::addArrow(Vec2 place, float bob) {
    Sprite* arrow = add(Sprite::create("level/jiantou.png"), kWordsZ, place);
    arrow->setScale(0.8f);
    // The two moves cancel out, so the arrow doesn't drift.
    arrow->run(forever(sequence(moveBy(0.5f, {0, -bob}), moveBy(0.5f, {0, bob}))));
    return arrow;
}
