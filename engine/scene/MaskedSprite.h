// A picture that shows only within another one's outline. The two are made into one image, once, so
// that unlike a clipping node it costs no draw call: for what many nodes show at the same time.
#pragma once

#include "engine/render/Canvas.h"

namespace engine {

class MaskedSprite : public Node {
public:
    // The mask lies on the picture's middle, at `maskScale`. Nothing shows when either is missing.
    static MaskedSprite* create(const std::string& picture, const std::string& mask,
                                float maskScale = 1) {
        return make<MaskedSprite>(picture, mask, maskScale);
    }
    MaskedSprite(const std::string& picture, const std::string& mask, float maskScale);

    void setBlend(Blend blend) { m_brush.blend = blend; }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Image* m_image = nullptr;
    Brush m_brush;
};

}  // namespace engine
