// The dark sheet of a guide, with a hole wherever its stencil is opaque.
#pragma once

#include "Classes/Prelude.h"
#include "engine/scene/ClippingNode.h"

class GuideMask : public ClippingNode {
public:
    // The sheet starts to darken at once. The mask is named "grade_clip", and its sheet "layer".
    static GuideMask* create(Node* hole, int opacity = 150, float fadeSeconds = 0.2f) {
        return make<GuideMask>(hole, opacity, fadeSeconds);
    }
    GuideMask(Node* hole, int opacity, float fadeSeconds);

    ColorLayer* sheet() const { return m_sheet; }
    // Swallows the touches that begin outside the hole's box. `ended` hears the end of every touch.
    TouchListener& admitOnlyHole(std::function<void()> ended = {});

private:
    ColorLayer* m_sheet;
};
