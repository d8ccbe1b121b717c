/*
 * Finds the texture for an image version, uploading it on first use: reduced and greyed as asked,
 * then packed into the atlas or given its own texture. Each lookup stamps the current frame, and
 * by that stamp the textures of their own are dropped, when memory runs over or after a long rest.
 * Quads already batched may still refer to a texture, so m_beforeReuse runs before it is dropped
 * or the atlas is started afresh.
 */
#include "engine/render/Textures.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Just short of a power of two, whose rows would all compete for the same lines of a cache.
constexpr int kAtlasSide = 4080;
// Clearing that much memory would hold up the launch, so the first screens get a small atlas.
constexpr int kFirstAtlasSide = 1020;
constexpr float kLargestSharedSide = 1100;
// The area counts as well as the side: 700 by 600 is 420,000 pixels, and so large.
constexpr float kLargestSharedArea = 400'000;
constexpr std::uint64_t kFramesUntilUnused = 60 * 120;
constexpr std::uint64_t kFramesBetweenSweeps = 60;

int longestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

std::size_t bytesOf(int width, int height) {
    return sizeof(Color) * width * height;
}

GLuint createTexture(int width, int height, const Color* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and there are none. OpenGL ES 2 also needs clamping for
    // sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace

Textures::Textures(std::function<void()> beforeReuse)
    : m_beforeReuse(std::move(beforeReuse)), m_longestSide(longestTextureSide()) {
    startAtlas(kFirstAtlasSide);
}

Textures::~Textures() {
    for (const auto& [version, place] : m_places) {
        if (place.ownBytes > 0) glDeleteTextures(1, &place.texture);
    }
    glDeleteTextures(1, &m_atlas);
}

bool Textures::isLarge(Size size) {
    return std::max(size.width, size.height) > kLargestSharedSide ||
           size.width * size.height > kLargestSharedArea;
}

// Starting afresh sheds what past scenes left behind; the rest returns as it is drawn.
void Textures::startAtlas(int side) {
    side = std::min(side, m_longestSide);
    std::erase_if(m_places, [](const auto& entry) { return entry.second.ownBytes == 0; });
    // The new packer is empty even at the same side; then the texture is kept and simply
    // overwritten. At first the old side is 0, so the whole atlas is counted.
    const int oldSide = std::exchange(m_packer, ShelfPacker(side)).side();
    if (side == oldSide) return;
    glDeleteTextures(1, &m_atlas);
    makeRoomFor(bytesOf(side, side) - bytesOf(oldSide, oldSide));
    m_atlas = createTexture(side, side, nullptr);
}

void Textures::makeRoomFor(std::size_t bytes) {
    // The new bytes count before they are allocated. Passing the next frame lets even textures
    // used in this one go; when none is left to drop, the total may stay over the limit.
    m_bytes += bytes;
    while (m_bytes > kMostBytes && dropOldest(m_frame + 1)) continue;
}

const Textures::Place& Textures::place(const ImageVersion& version) {
    auto found = m_places.find(version);
    // The upload may itself erase places, and is finished before the new one is inserted.
    if (found == m_places.end()) found = m_places.emplace(version, upload(version)).first;
    found->second.lastUsed = m_frame;
    return found->second;
}

Textures::Place Textures::upload(const ImageVersion& version) {
    Bitmap bitmap = version.image->pixels();
    int halvings = 0;
    while (halvings < version.halvings ||
           std::max(bitmap.width(), bitmap.height()) > m_longestSide) {
        bitmap = bitmap.halved();
        ++halvings;
    }
    if (version.grey) bitmap = bitmap.greyed();
    Place place =
        isLarge(Size(bitmap.width(), bitmap.height())) ? putOnItsOwn(bitmap) : putInAtlas(bitmap);
    // Callers measure in pixels of the full image. One 200 wide, halved once, has a 100 wide
    // texture: 1/100 becomes 1/200, and texel 200 still lands on the right edge.
    place.perPixel /= 1 << halvings;
    place.opaque = bitmap.isOpaque();
    return place;
}

Textures::Place Textures::putInAtlas(const Bitmap& bitmap) {
    // Framed by a copy of its own edge, an image takes nothing from its neighbours when filtered.
    const Bitmap framed = bitmap.region(-1, -1, bitmap.width() + 2, bitmap.height() + 2);
    auto corner = m_packer.reserve(framed.width(), framed.height());
    if (!corner) {
        // Batched quads hold coordinates into the old atlas, so they must be drawn before it is
        // replaced.
        m_beforeReuse();
        startAtlas(kAtlasSide);
        corner = m_packer.reserve(framed.width(), framed.height());
    }
    // Even an empty atlas can be too small where the driver limits its side.
    if (!corner) return putOnItsOwn(bitmap);
    glBindTexture(GL_TEXTURE_2D, m_atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, framed.width(), framed.height(),
                    GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
    const Vec2 perPixel(1.f / m_packer.side());
    // The added 1 steps over the frame round the image. ownBytes stays 0, which marks the place as
    // one in the atlas.
    return {m_atlas, Vec2(*corner + 1) * perPixel, perPixel};
}

Textures::Place Textures::putOnItsOwn(const Bitmap& bitmap) {
    const std::size_t bytes = bytesOf(bitmap.width(), bitmap.height());
    makeRoomFor(bytes);
    return {.texture = createTexture(bitmap.width(), bitmap.height(), bitmap.data()),
            .perPixel = 1.f / Vec2(bitmap.width(), bitmap.height()),
            .ownBytes = bytes};
}

bool Textures::dropOldest(std::uint64_t usedBefore) {
    const auto lastUse = [](const auto& entry) {
        // Places in the atlas sort last and are never below the limit, so they are not picked
        // here.
        return entry.second.ownBytes > 0 ? entry.second.lastUsed : UINT64_MAX;
    };
    const auto oldest = std::ranges::min_element(m_places, {}, lastUse);
    if (oldest == m_places.end() || lastUse(*oldest) >= usedBefore) return false;
    m_beforeReuse();
    glDeleteTextures(1, &oldest->second.texture);
    m_bytes -= oldest->second.ownBytes;
    m_places.erase(oldest);
    return true;
}

void Textures::endFrame() {
    // The first sweep comes in frame 7260 and takes a texture last used before frame 60. One at
    // most goes in each sweep, and the first condition keeps the unsigned subtraction from
    // wrapping.
    if (++m_frame > kFramesUntilUnused && m_frame % kFramesBetweenSweeps == 0) {
        dropOldest(m_frame - kFramesUntilUnused);
    }
}

}  // namespace engine
