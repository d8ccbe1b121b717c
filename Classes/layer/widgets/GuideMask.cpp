#include "Classes/layer/widgets/GuideMask.h"

namespace {

// Large enough to cover the window from a parent that is shrunk or stands at the window's centre.
constexpr float kSheetScale = 4;

}  // namespace

GuideMask::GuideMask(Node* hole, int opacity, float fadeSeconds)
    : ClippingNode(hole), m_sheet(add(ColorLayer::create(kBlack.withAlpha(0)))) {
    setName("grade_clip");
    setInverted(true);
    setAlphaThreshold(0.5f);
    m_sheet->setName("layer");
    m_sheet->setScale(kSheetScale);
    m_sheet->run(fadeTo(fadeSeconds, opacity));
}

TouchListener& GuideMask::admitOnlyHole(std::function<void()> ended) {
    TouchListener& listener = m_sheet->listenToTouches({});
    listener.began = [this, &listener](const Touch& touch) {
        listener.swallows = !stencil()->boxInParent().contains(toLocal(touch.position));
        return true;
    };
    if (ended) listener.ended = [ended](const Touch&) { ended(); };
    return listener;
}
