/*
 * Works out boxes, placements and enlargement for transforms whose columns hold the images of the
 * x axis, the y axis and the origin.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <initializer_list>

namespace engine {

Rect transformed(const Transform& transform, const Rect& rect) {
    Vec2 low = transformed(transform, rect.origin);
    Vec2 high = low;
    // A turn can make any corner the outermost, so all four are measured; two opposite ones could
    // miss the extent.
    for (Vec2 corner : {rect.size.at(1, 0), rect.size.at(0, 1), rect.size.at(1, 1)}) {
        const Vec2 point = transformed(transform, rect.origin + corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Transform placement(Vec2 position, float degrees, Vec2 scale) {
    const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    const float cosine = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    // With y up this turns clockwise: at 90 degrees the x axis (1, 0) becomes (0, -1).
    return {glm::vec3(cosine, -sine, 0) * scale.x, glm::vec3(sine, cosine, 0) * scale.y,
            glm::vec3(position, 1)};
}

float length(Vec2 vector) {
    return glm::length(vector);
}

float magnification(const Transform& transform) {
    return std::max(length(Vec2(transform[0])), length(Vec2(transform[1])));
}

}  // namespace engine
