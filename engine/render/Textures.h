// Where images lie on the graphics card. Small ones share one atlas, so that nearly everything is
// drawn in one call; a large one has a texture of its own, until it goes unused.
#pragma once

#include <GLES2/gl2.h>

#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/ShelfPacker.h"

namespace engine {

// Grey and reduced versions are made once, on the way to the card, which keeps the shader trivial.
struct ImageVersion {
    Image* image = nullptr;
    int halvings = 0;
    bool grey = false;

    bool operator==(const ImageVersion&) const = default;
};

class Textures {
public:
    static constexpr std::size_t kMostBytes = 128'000'000;

    struct Place {
        GLuint texture = 0;
        Vec2 origin{};    // the texture coordinates of the image's top left corner
        Vec2 perPixel{};  // and of one of its pixels
        bool opaque = false;
        std::size_t ownBytes = 0;  // 0 in the atlas
        std::uint64_t lastUsed = 0;
    };

    // `beforeReuse` is called before a texture is overwritten or deleted.
    explicit Textures(std::function<void()> beforeReuse);
    Textures(const Textures&) = delete;
    ~Textures();

    static bool isLarge(Size size);
    // Good until the next call.
    const Place& place(const ImageVersion& version);
    void endFrame();
    std::size_t bytes() const { return m_bytes; }

private:
    struct Hash {
        std::size_t operator()(const ImageVersion& version) const {
            return std::hash<Image*>()(version.image) + version.halvings * 2 + version.grey;
        }
    };

    void startAtlas(int side);
    void makeRoomFor(std::size_t bytes);
    Place upload(const ImageVersion& version);
    Place putInAtlas(const Bitmap& bitmap);
    Place putOnItsOwn(const Bitmap& bitmap);
    // Drops the texture of its own that has rested longest, if it was last used before that frame.
    bool dropOldest(std::uint64_t usedBefore);

    std::function<void()> m_beforeReuse;
    int m_longestSide;
    GLuint m_atlas = 0;
    ShelfPacker m_packer{0};
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 0;
    std::unordered_map<ImageVersion, Place, Hash> m_places;
};

}  // namespace engine
