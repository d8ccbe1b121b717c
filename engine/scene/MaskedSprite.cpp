/*
 * Multiplies a picture's pixels by the alpha of a mask and keeps the result in a table for the
 * life of the program. Sprites with the same picture, mask and scale share one image and draw it
 * like any other.
 */
#include "engine/scene/MaskedSprite.h"

#include <tuple>

#include "engine/render/Image.h"

namespace engine {
namespace {

// A picture may be just a part of its image, so only its area is cut out.
Bitmap pixelsOf(const Picture& picture) {
    const auto& [corner, size] = picture.area;
    return picture.image->pixels().region(corner.x, corner.y, size.width, size.height);
}

Bitmap masked(Bitmap picture, Bitmap mask, float maskScale) {
    const Vec2 middle = Vec2(picture.width(), picture.height()) / 2.f;
    const Vec2 maskMiddle = Vec2(mask.width(), mask.height()) / 2.f;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Maps the pixel's centre into the mask, middle on middle. For a picture 100 wide and
            // a mask 50 wide at scale 2, x = 0 gives 0.25 and x = 99 gives 49.75, the mask's first
            // and last columns.
            const Vec2 at = maskMiddle + (Vec2(x, y) + 0.5f - middle) / maskScale;
            const bool inside =
                at.x >= 0 && at.y >= 0 && at.x < mask.width() && at.y < mask.height();
            const std::uint8_t cover = inside ? mask.at(at.x, at.y).a : 0;
            picture.at(x, y) = modulate(picture.at(x, y), {cover, cover, cover, cover});
        }
    }
    return picture;
}

Image& imageOf(const Picture* picture, const Picture* mask, float maskScale) {
    // A map never moves its values, so the pointers that sprites keep stay good as it grows.
    static std::map<std::tuple<const Picture*, const Picture*, float>, Image> images;
    const auto source = [=] { return masked(pixelsOf(*picture), pixelsOf(*mask), maskScale); };
    return images.try_emplace({picture, mask, maskScale}, picture->size(), source).first->second;
}

}  // namespace

MaskedSprite::MaskedSprite(const std::string& picture, const std::string& mask, float maskScale) {
    const Picture* whole = pictures::get(picture);
    const Picture* outline = pictures::get(mask);
    // The node then keeps a null image and its zero size, and draw returns at once.
    if (!whole || !outline) return;
    m_image = &imageOf(whole, outline, maskScale);
    setAnchor(kMiddle);
    setSize(m_image->size());
}

void MaskedSprite::draw(Canvas& canvas, const DrawState& state) const {
    if (!m_image) return;
    canvas.drawPicture(state, {m_image, {{0, 0}, m_image->size()}}, {{0, 0}, size()}, m_brush);
}

}  // namespace engine
