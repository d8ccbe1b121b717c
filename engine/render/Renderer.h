// Draws the stage with OpenGL ES 2, into the context that is current throughout its life.
// With premultiplied alpha, light that is added is a colour without alpha, and shares the batch.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Textures.h"

namespace engine {

class Renderer : private Canvas {
public:
    Renderer();

    // The stage fills `view`, and the rest of the window is black. Both are in pixels.
    void drawFrame(Size window, Rect view);
    // Its two halves, which can be timed apart: the engine's work, and the driver's.
    void batchFrame(Size window, Rect view);
    void submitFrame();

    int drawCalls() const { return m_batch.drawCalls(); }
    std::size_t textureBytes() const { return m_textures.bytes(); }

private:
    struct Quad {
        ImageVersion version;
        Corners corners;  // in the window's pixels
        Corners texels;   // in the image's
        Bounds bounds;
        Color tint;  // premultiplied
    };

    struct Clip {
        Clip* outer = nullptr;
        Bounds bounds{};
        std::vector<Quad> mask{};
        float alphaThreshold = 0;
        bool inverted = false;
        std::optional<ClipRegion> region{};  // once something has been drawn inside
    };

    float density() const override { return m_toPixels[1].y; }
    void drawPart(const DrawState& state, const Picture& picture, const Rect& box,
                  const Corners& part, Brush brush) override;
    void fill(const DrawState& state, const Rect& box) override;
    void clip(const std::function<void()>& mask, const std::function<void()>& content,
              float alphaThreshold, bool inverted) override;

    void submit(const Quad& quad, Material material);
    const ClipRegion& regionOf(Clip& clip);
    bool isSolidBox(const Clip& clip);
    GLuint takeStencilBit(GLuint bitsInUse);

    QuadBatch m_batch;
    Textures m_textures;
    Image m_white;
    Transform m_toPixels{1};
    Clip* m_clip = nullptr;  // the innermost
    GLuint m_cleanBits = 0;
    std::vector<Quad>* m_mask = nullptr;  // takes the quads while a mask is being drawn
};

}  // namespace engine
