// A stage with a folder of assets that the test makes itself, and a look at what is drawn.
#pragma once

#include "engine/core/Log.h"
#include "engine/render/Snapshot.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/ScratchFolder.h"
#include "tests/engine/StageTest.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kClear{0, 0, 0, 0};

// GoogleTest finds this through the colour's namespace, and so prints the channels as numbers when
// a check fails.
inline void PrintTo(Color color, std::ostream* out) {
    *out << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

// Each channel, alpha included, may be off by 2: 253 passes for 255, but 252 does not.
MATCHER_P(IsAbout, wanted, "is about " + testing::PrintToString(wanted)) {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g),
                     std::abs(arg.b - wanted.b), std::abs(arg.a - wanted.a)}) <= 2;
}

class DrawingTest : public StageTest {
protected:
    // `colorAt` counts from the top left corner.
    void paint(const std::string& name, int width, int height,
               const std::function<Color(int x, int y)>& colorAt) const {
        Snapshot picture{width, height, {}};
        for (int index = 0; index < width * height; ++index) {
            // Runs row by row: at a width of 4, index 6 is x 2, y 1.
            const Color color = colorAt(index % width, index / width);
            picture.rgba.insert(picture.rgba.end(), {color.r, color.g, color.b, color.a});
        }
        // Saved where assets are looked for, so a test can load the picture by the same name.
        picture.save(assets.path(name));
    }

    void paint(const std::string& name, int width, int height, Color color) const {
        paint(name, width, height, [=](int, int) { return color; });
    }

    static Node* box(Color color, Rect place) {
        Node* layer = ColorLayer::create(color);
        layer->setPosition(place.origin);
        layer->setSize(place.size);
        return layer;
    }

    // Throws if no picture could be taken, which fails the test.
    static Snapshot look() { return Snapshot::take().value(); }

    // The middles of all pixels of that colour.
    static std::vector<Vec2> pixelsOf(const Snapshot& shot, Color color) {
        std::vector<Vec2> found;
        const std::uint8_t* pixel = shot.rgba.data();
        for (int index = 0; index < shot.width * shot.height; ++index, pixel += 4) {
            // The match is exact, unlike IsAbout, and ignores alpha.
            if (pixel[0] != color.r || pixel[1] != color.g || pixel[2] != color.b) continue;
            // Rows are stored from the top but points count from the bottom: in a shot 10 high,
            // the first pixel is (0.5, 9.5).
            found.emplace_back(index % shot.width + 0.5f, shot.height - index / shot.width - 0.5f);
        }
        return found;
    }

    // Made after the base class has set the stage, and deleted before the stage shuts down.
    ScratchFolder assets;
};

}  // namespace engine
