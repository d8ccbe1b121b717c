// Gathers a frame's quads into runs that are drawn the same way, and hands them to OpenGL in one
// upload and a call for each run.
#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <glm/common.hpp>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// An upright box in the window's pixels, from its bottom left corner.
struct Bounds {
    Vec2 low{}, high{};

    bool isEmpty() const { return !(low.x < high.x && low.y < high.y); }
    bool covers(const Bounds& other) const { return within(other) == other; }
    Bounds within(const Bounds& other) const {
        return {glm::max(low, other.low), glm::min(high, other.high)};
    }
    Bounds with(const Bounds& other) const {
        return {glm::min(low, other.low), glm::max(high, other.high)};
    }
    bool operator==(const Bounds&) const = default;
};

// Where drawing shows: inside the bounds, and where the tested stencil bits are as wanted.
struct ClipRegion {
    Bounds bounds;
    GLuint testedBits = 0;
    GLuint wantedBits = 0;

    bool operator==(const ClipRegion&) const = default;
};

// All that has to be the same for quads to be drawn in one call.
struct Material {
    ClipRegion clip;
    GLuint texture = 0;
    bool blends = true;
    GLuint maskBit = 0;  // when set, no colour is drawn but this bit, where alpha is over:
    float maskThreshold = 0;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    Vec2 position;
    Vec2 texel;
    Color tint;
};

class QuadBatch {
public:
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    ~QuadBatch();

    // Clears the whole window.
    void beginFrame(Size window);
    void add(const Material& material, const std::array<Vertex, 4>& corners);
    // Takes effect before the next quad.
    void clearStencil(GLuint bits) { m_bitsToClear |= bits; }
    void flush();

    // That of the latest quad.
    const Material& material() const { return m_material; }
    int drawCalls() const { return m_drawCalls; }

private:
    struct Run {
        Material material;
        GLuint bitsToClear;
        std::size_t quads = 0;
    };

    void apply(const Material& material) const;

    GLuint m_colorProgram;
    GLuint m_maskProgram;
    std::array<GLuint, 2> m_buffers{};
    Material m_material;
    GLuint m_bitsToClear = 0;
    std::vector<Run> m_runs;
    std::vector<Vertex> m_vertices;
    int m_drawCalls = 0;
};

}  // namespace engine
