// Points, sizes, rectangles and colours. Space is measured in design units and y points up.
#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Transform = glm::mat3;

inline constexpr Vec2 kMiddle{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    // The point at the given fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{};
    Size size;

    static Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }
    Vec2 centre() const { return origin + size.centre(); }
    bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
               point.y <= origin.y + size.height;
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// One colour seen through another.
constexpr Color modulate(Color a, Color b) {
    const auto mix = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

inline Vec2 transformed(const Transform& transform, Vec2 point) {
    return Vec2(transform * glm::vec3(point, 1));
}

// The smallest upright rectangle round a transformed one.
Rect transformed(const Transform& transform, const Rect& rect);

// Scales, then turns clockwise by `degrees`, then moves to `position`.
Transform placement(Vec2 position, float degrees, Vec2 scale);

float length(Vec2 vector);
// How much a transform enlarges, along the axis that it enlarges most.
float magnification(const Transform& transform);

}  // namespace engine
