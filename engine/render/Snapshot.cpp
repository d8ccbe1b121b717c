/*
 * Draws one frame of the stage into an offscreen window and reads it back as RGBA bytes, which can
 * then be sampled or saved as a PNG.
 */
#include "engine/render/Snapshot.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

}  // namespace

std::optional<Snapshot> Snapshot::take() {
    const Size screen = stage().screenSize();
    Window* window = Window::offscreen(screen);
    if (!window) {
        logLine("cannot draw without a display: %s", SDL_GetError());
        return std::nullopt;
    }
    window->renderer().drawFrame(screen, {{0, 0}, screen});

    const int width = screen.width, height = screen.height, pitch = width * kChannels;
    std::vector<std::uint8_t> rgba(pitch * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL returns the bottom row first, so rows trade places from the outside in; the middle
    // one of an odd height stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = rgba.begin() + row * pitch;
        std::swap_ranges(upper, upper + pitch, rgba.end() - (row + 1) * pitch);
    }
    return Snapshot{width, height, std::move(rgba), window->renderer().drawCalls(),
                    screen.height / windowSize().height};
}

Color Snapshot::at(Vec2 designPoint) const {
    const glm::ivec2 pixel = designPoint * pixelsPerUnit;
    // Design points count y from the bottom, rows from the top: at 1.5 pixels per unit and a
    // height of 1080, y = 100 is pixel 150, hence row 929. Points outside take the nearest edge
    // pixel.
    const int row = height - 1 - std::clamp(pixel.y, 0, height - 1);
    const auto* channels = &rgba[(row * width + std::clamp(pixel.x, 0, width - 1)) * kChannels];
    return {channels[0], channels[1], channels[2], channels[3]};
}

bool Snapshot::save(const std::string& pngPath) const {
    // The surface borrows the pixels and does not free them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), width, height, 8 * kChannels, width * kChannels,
        SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, pngPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
