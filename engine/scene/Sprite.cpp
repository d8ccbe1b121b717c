#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

// Where a length is cut into rim, middle and rim. Rims that don't fit shrink together.
std::array<float, 4> cuts(float length, float firstRim, float lastRim) {
    const float shrink = firstRim + lastRim > length ? length / (firstRim + lastRim) : 1;
    return {0, firstRim * shrink, length - lastRim * shrink, length};
}

Rect patch(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

}  // namespace

void drawStretched(Canvas& canvas, const DrawState& state, const Picture& picture, Size size,
                   Insets insets, Brush brush) {
    if (size == picture.size()) return canvas.drawPicture(state, picture, {{0, 0}, size}, brush);
    const auto sourceXs = cuts(picture.size().width, insets.left, insets.right);
    const auto sourceYs = cuts(picture.size().height, insets.top, insets.bottom);
    const auto xs = cuts(size.width, insets.left, insets.right);
    const auto ys = cuts(size.height, insets.bottom, insets.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect box = patch(xs, ys, column, row);
            if (box.size.width <= 0 || box.size.height <= 0) continue;
            Rect area = patch(sourceXs, sourceYs, column, 2 - row);
            area.origin += picture.area.origin;
            canvas.drawPicture(state, {picture.image, area}, box, brush);
        }
    }
}

Sprite::Sprite(const std::string& picture) {
    setAnchor(kMiddle);
    setPicture(picture);
}

void Sprite::setPicture(const std::string& name) {
    m_pictureName = name;
    m_picture = name.empty() ? nullptr : pictures::get(name);
    setSize(m_picture ? m_picture->size() : Size{});
}

void Sprite::draw(Canvas& canvas, const DrawState& state) const {
    if (m_picture) canvas.drawPicture(state, *m_picture, {{0, 0}, size()}, m_brush);
}

Action flipBook(std::vector<std::string> pictures, float secondsEach) {
    const int count = static_cast<int>(pictures.size());
    return tween(count * secondsEach, [count, pages = std::move(pictures)](Node& node, float done) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || count == 0) return;
        const std::string& page = pages[std::clamp(static_cast<int>(done * count), 0, count - 1)];
        if (page != sprite->pictureName()) sprite->setPicture(page);
    });
}

}  // namespace engine
