/*
 * Draws the first part of one picture, either cut straight across or swept clockwise about the
 * middle, and keeps only the percentage between draws.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr float kFull = 100;
// Within an eighth of a turn, a sweep meets only one side of the picture.
constexpr float kWedgeDegrees = 45;

// Where a clock's hand leaves the unit square.
Vec2 rimAt(float degrees) {
    // The angle starts at straight up and turns clockwise. At 45 degrees both parts are about
    // 0.71, so scaling by 0.5 / 0.71 reaches the corner (1, 1).
    const Vec2 hand{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    return kMiddle + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

ProgressBar::ProgressBar(const std::string& picture, Fill fill) : m_fill(fill) {
    setAnchor(kMiddle);
    setPicture(picture);
}

void ProgressBar::setPicture(const std::string& name) {
    m_picture = name.empty() ? nullptr : pictures::get(name);
    // Without a picture the old size stays.
    if (m_picture) setSize(m_picture->size());
}

void ProgressBar::setPercent(float percent) {
    // NaN fails the comparison too and becomes 0.
    m_percent = percent > 0 ? std::min(percent, kFull) : 0;
}

void ProgressBar::draw(Canvas& canvas, const DrawState& state) const {
    if (!m_picture || m_percent == 0) return;
    if (m_fill == Fill::Clockwise) return drawSweep(canvas, state);
    const float share = m_percent / kFull;
    canvas.drawPart(state, *m_picture, {{0, 0}, size()},
                    {{{0, 0}, {share, 0}, {share, 1}, {0, 1}}});
}

void ProgressBar::drawSweep(Canvas& canvas, const DrawState& state) const {
    const float swept = 360 * m_percent / kFull;
    // 30 percent sweeps 108 degrees, in wedges of 0 to 45, 45 to 90 and 90 to 108.
    for (float from = 0; from < swept; from += kWedgeDegrees) {
        const Vec2 end = rimAt(std::min(from + kWedgeDegrees, swept));
        // A wedge is a triangle, so its last corner is given twice to make four.
        canvas.drawPart(state, *m_picture, {{0, 0}, size()}, {kMiddle, rimAt(from), end, end});
    }
}

}  // namespace engine
