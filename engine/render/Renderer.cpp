#include "engine/render/Renderer.h"

#include <utility>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr GLuint kStencilBits = 0xFF;
// Filtering looks at two pixels each way; shrunk much further, a picture would shimmer.
constexpr float kMostShrinking = 2.2f;
constexpr int kMostHalvings = 2;

Bounds boundsOf(const Corners& corners) {
    Bounds bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = bounds.with({corner, corner});
    return bounds;
}

Bounds toWholePixels(const Bounds& bounds) {
    return {glm::round(bounds.low), glm::round(bounds.high)};
}

int halvingsFor(const Picture& picture, const Transform& toPixels, Size box) {
    if (Textures::isLarge(picture.image->size())) return 0;
    const float shrinking =
        std::min(picture.size().width / length(Vec2(toPixels[0]) * box.width),
                 picture.size().height / length(Vec2(toPixels[1]) * box.height));
    int halvings = 0;
    while (halvings < kMostHalvings && shrinking > kMostShrinking * (1 << halvings)) ++halvings;
    return halvings;
}

}  // namespace

Renderer::Renderer()
    : m_textures([this] { m_batch.flush(); }),
      m_white({1, 1}, [] { return Bitmap(1, 1, kWhite); }) {}

void Renderer::drawFrame(Size window, Rect view) {
    batchFrame(window, view);
    submitFrame();
}

void Renderer::batchFrame(Size window, Rect view) {
    m_toPixels = placement(view.origin, 0, view.size.at(1, 1) / windowSize().at(1, 1));
    const Bounds bounds = toWholePixels({view.origin, view.origin + view.size.at(1, 1)});
    Clip wholeView{.bounds = bounds, .region = ClipRegion{bounds}};
    m_clip = &wholeView;
    m_cleanBits = 0;
    m_batch.beginFrame(window);
    stage().render(*this);
    m_clip = nullptr;
}

void Renderer::submitFrame() {
    m_batch.flush();
    m_textures.endFrame();
}

void Renderer::drawPart(const DrawState& state, const Picture& picture, const Rect& box,
                        const Corners& part, Brush brush) {
    if (state.tint.a == 0) return;
    const Transform toPixels = m_toPixels * state.transform;
    Quad quad;
    for (std::size_t index = 0; index < part.size(); ++index) {
        const Vec2 at = part[index];
        quad.corners[index] = transformed(toPixels, box.origin + box.size.at(at.x, at.y));
        quad.texels[index] = picture.area.origin + picture.size().at(at.x, 1 - at.y);
    }
    quad.bounds = boundsOf(quad.corners);
    if (quad.bounds.within(m_clip->bounds).isEmpty()) return;

    quad.version = {picture.image, halvingsFor(picture, toPixels, box.size), brush.grey};
    quad.tint = premultiplied(state.tint);
    if (m_mask) return m_mask->push_back(quad);
    if (brush.blend == Blend::Additive) quad.tint.a = 0;
    submit(quad, {regionOf(*m_clip)});
}

void Renderer::fill(const DrawState& state, const Rect& box) {
    drawPicture(state, {&m_white, {kMiddle, {}}}, box);
}

void Renderer::submit(const Quad& quad, Material material) {
    const Textures::Place& place = m_textures.place(quad.version);
    material.texture = place.texture;
    // A backdrop is a call of its own anyway, and is much cheaper when it need not be blended.
    material.blends = !(place.ownBytes > 0 && place.opaque && quad.tint.a == 255);
    // A quad that neither scissor would cut is no reason to end the batch.
    const Bounds& scissor = m_batch.material().clip.bounds;
    if (scissor.within(material.clip.bounds).covers(quad.bounds)) material.clip.bounds = scissor;

    std::array<Vertex, 4> vertices;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        vertices[index] = {quad.corners[index], place.origin + quad.texels[index] * place.perPixel,
                           quad.tint};
    }
    m_batch.add(material, vertices);
}

void Renderer::clip(const std::function<void()>& mask, const std::function<void()>& content,
                    float alphaThreshold, bool inverted) {
    if (m_mask) return content();  // a mask is not itself clipped
    Clip clip{m_clip, m_clip->bounds, {}, alphaThreshold, inverted};
    m_mask = &clip.mask;
    mask();
    m_mask = nullptr;
    if (clip.mask.empty()) return inverted ? content() : void();

    if (!inverted) {
        Bounds reach = clip.mask.front().bounds;
        for (const Quad& quad : clip.mask) reach = reach.with(quad.bounds);
        clip.bounds = toWholePixels(reach.within(clip.bounds));
    }
    m_clip = &clip;
    content();
    m_clip = clip.outer;
}

// The mask reaches the stencil only now, so a clip round nothing visible costs no call.
const ClipRegion& Renderer::regionOf(Clip& clip) {
    if (clip.region) return *clip.region;
    ClipRegion& region = clip.region.emplace(regionOf(*clip.outer));
    region.bounds = clip.bounds;
    if (!clip.inverted && isSolidBox(clip)) return region;

    const GLuint bit = takeStencilBit(region.testedBits);
    if (bit == 0) return region;
    for (const Quad& quad : clip.mask) {
        submit(quad, {.clip = region, .maskBit = bit, .maskThreshold = clip.alphaThreshold});
    }
    region.testedBits |= bit;
    if (!clip.inverted) region.wantedBits |= bit;
    return region;
}

// Such a mask needs no stencil: its bounds are all there is to it.
bool Renderer::isSolidBox(const Clip& clip) {
    const Quad& quad = clip.mask.front();
    const auto& [first, second, third, fourth] = quad.corners;
    const bool upright =
        first.y == second.y && second.x == third.x && third.y == fourth.y && fourth.x == first.x;
    return clip.mask.size() == 1 && upright && quad.tint.a > 255 * clip.alphaThreshold &&
           m_textures.place(quad.version).opaque;
}

// Every clip takes a fresh bit, so the stencil is cleared only when they have run out.
// There is none for a ninth clip within eight others.
GLuint Renderer::takeStencilBit(GLuint bitsInUse) {
    if (m_cleanBits == 0) {
        m_cleanBits = kStencilBits & ~bitsInUse;
        m_batch.clearStencil(m_cleanBits);
    }
    const GLuint lowest = m_cleanBits & -m_cleanBits;
    m_cleanBits &= ~lowest;
    return lowest;
}

}  // namespace engine
