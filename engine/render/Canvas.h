// What nodes draw on. The real canvas batches quads for OpenGL ES 2; a game that is not looked at
// never draws at all.
#pragma once

#include <array>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Blend { Normal, Additive };

struct Brush {
    Blend blend = Blend::Normal;
    bool grey = false;
};

// Four corners in order round a convex shape.
using Corners = std::array<Vec2, 4>;

class Canvas {
public:
    virtual ~Canvas() = default;

    // Screen pixels to a design unit.
    virtual float density() const = 0;

    // Stretches the picture over `box`, which lies in the state's space.
    void drawPicture(const DrawState& state, const Picture& picture, const Rect& box,
                     Brush brush = {}) {
        drawPart(state, picture, box, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, brush);
    }
    // The same, but only the part whose corners lie at the given fractions of the box.
    virtual void drawPart(const DrawState& state, const Picture& picture, const Rect& box,
                          const Corners& part, Brush brush = {}) = 0;
    virtual void fill(const DrawState& state, const Rect& box) = 0;

    // Draws `content` only where `mask` draws pixels of more than the threshold's alpha, or, when
    // inverted, only elsewhere. Clips nest.
    virtual void clip(const std::function<void()>& mask, const std::function<void()>& content,
                      float alphaThreshold = 0, bool inverted = false) = 0;
};

}  // namespace engine
