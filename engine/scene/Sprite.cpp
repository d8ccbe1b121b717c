/*
 * Shows one picture at its own size, and steps a sprite through a list of them as a timed action.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(const std::string& picture) {
    setAnchor(kMiddle);
    setPicture(picture);
}

void Sprite::setPicture(const std::string& name) {
    // Kept even when no picture is found, so `flipBook` does not look the same page up again at
    // each step.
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
        // Of 4 pages, 0.5 shows index 2; 1 would give 4 and is held at 3.
        const std::string& page = pages[std::clamp(static_cast<int>(done * count), 0, count - 1)];
        if (page != sprite->pictureName()) sprite->setPicture(page);
    });
}

}  // namespace engine
