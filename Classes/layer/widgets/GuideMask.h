// The dark sheet of a guide, with a hole wherever its stencil is opaque.
#pragma once

#include "Classes/Prelude.h"
#include "engine/scene/ClippingNode.h"

class GuideMask : public ClippingNode {
public:
    static constexpr const char* kName = "grade_clip";
    static constexpr const char* kPanelPicture = "grade/grade_bg2.png";

    // The sheet starts to darken at once.
    static GuideMask* create(Node* hole, int opacity = 150, float fadeSeconds = 0.2f) {
        return make<GuideMask>(hole, opacity, fadeSeconds);
    }
    GuideMask(Node* hole, int opacity, float fadeSeconds);

    ColorLayer* sheet() const { return m_sheet; }
    // Swallows the touches that begin outside the hole's box. `ended` hears the end of every touch.
    TouchListener& admitOnlyHole(std::function<void()> ended = {});

    // Both lie above the sheet. The panel is for the guide's words, and the arrow points up.
    Sprite* addPanel(Vec2 place, const std::string& picture = kPanelPicture);
    Sprite* addArrow(Vec2 place, float bob);

private:
    ColorLayer* m_sheet;
};
