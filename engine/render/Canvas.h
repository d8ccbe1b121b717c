// What nodes draw on. The real canvas batches quads for OpenGL ES 2; a game that is not looked at
// never draws at all.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Blend { Normal, Additive };

struct Brush {
    Blend blend = Blend::Normal;
    bool grey = false;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Stretches the picture over `box`, which lies in the state's space.
    virtual void drawPicture(const DrawState& state, const Picture& picture, const Rect& box,
                             Brush brush = {}) = 0;
    virtual void fill(const DrawState& state, const Rect& box) = 0;

    // Draws `content` only where `mask` draws pixels of more than the threshold's alpha, or, when
    // inverted, only elsewhere. Clips nest.
    virtual void clip(const std::function<void()>& mask, const std::function<void()>& content,
                      float alphaThreshold = 0, bool inverted = false) = 0;
};

}  // namespace engine
