// What the real renderer draws of the stage at this moment, at the screen's size, with no display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Snapshot {
    // Nothing when there is no OpenGL ES 2 to draw with.
    static std::optional<Snapshot> take();

    // The pixel at a point in design units.
    Color at(Vec2 designPoint) const;
    bool save(const std::string& pngPath) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
    int drawCalls = 0;
    float pixelsPerUnit = 1;
};

}  // namespace engine
