/*
 * Reads PNG files into premultiplied pixels and derives smaller, cropped or grey copies from them.
 * The size comes from the header alone, without decoding, while a full decode has SDL_image load
 * the file and then converts the result. Cropping and halving read through nearest, so neither
 * needs edge cases of its own.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine {
namespace {

// The length is spelled out because the text contains zero bytes, where a plain C string would
// end.
constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(width * height, fill) {}

std::optional<Size> Bitmap::measure(const std::string& path) {
    struct {
        char opening[kPngOpening.size()];
        std::uint32_t width, height;
    } header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const std::uint32_t width = SDL_SwapBE32(header.width);
    const std::uint32_t height = SDL_SwapBE32(header.height);
    if (std::string_view(header.opening, sizeof header.opening) != kPngOpening ||
        std::min(width, height) == 0 || std::max(width, height) > kLongestSide) {
        return std::nullopt;
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Bitmap> Bitmap::decode(const std::string& path) {
    // The library would start itself on first use, but not safely from two threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!file) return std::nullopt;

    Bitmap bitmap(file->w, file->h);
    // This surface borrows the bitmap's memory, so the blit below converts the file's pixels
    // straight into the result.
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(
                             bitmap.m_pixels.data(), file->w, file->h, 8 * sizeof(Color),
                             file->w * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
                         SDL_FreeSurface);
    // With blending on, translucent pixels would be multiplied by their alpha here and again in
    // the loop below.
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(file.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    for (Color& pixel : bitmap.m_pixels) {
        if (pixel.a < 255) pixel = premultiplied(pixel);
    }
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(m_pixels, [](Color pixel) { return pixel.a == 255; });
}

Color Bitmap::nearest(int x, int y) const {
    // Needs at least one pixel. In a row of 4, x = -1 reads column 0 and x = 4 reads column 3.
    return m_pixels[std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1)];
}

Bitmap Bitmap::region(int left, int top, int width, int height) const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.at(x, y) = nearest(left + x, top + y);
    }
    return result;
}

Bitmap Bitmap::halved() const {
    // Odd sides round up: 5 columns become 3, the last one averaged with its own repeat.
    Bitmap result((m_width + 1) / 2, (m_height + 1) / 2);
    for (int y = 0; y < m_height; y += 2) {
        for (int x = 0; x < m_width; x += 2) {
            const Color four[] = {nearest(x, y), nearest(x + 1, y), nearest(x, y + 1),
                                  nearest(x + 1, y + 1)};
            const auto mean = [&](std::uint8_t Color::*channel) {
                int sum = 0;
                for (const Color& pixel : four) sum += pixel.*channel;
                // Adding 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2, not 1.
                return byte((sum + 2) / 4);
            };
            result.at(x / 2, y / 2) = {mean(&Color::r), mean(&Color::g), mean(&Color::b),
                                       mean(&Color::a)};
        }
    }
    return result;
}

Bitmap Bitmap::greyed() const {
    Bitmap result = *this;
    for (Color& pixel : result.m_pixels) {
        // The weights add up to 1000, so white stays 255 and no grey exceeds its pixel's alpha.
        pixel.r = pixel.g = pixel.b = byte((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
    }
    return result;
}

}  // namespace engine
