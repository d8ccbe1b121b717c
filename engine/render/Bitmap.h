// Pixels in memory: rows from the top, colours premultiplied by their alpha.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

inline Color premultiplied(Color color) {
    return modulate(color, {color.a, color.a, color.a, 255});
}

class Bitmap {
public:
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    // Both give nothing unless the file is a sound PNG; `measure` reads only its header.
    static std::optional<Size> measure(const std::string& path);
    static std::optional<Bitmap> decode(const std::string& path);  // on any thread

    int width() const { return m_width; }
    int height() const { return m_height; }
    const Color* data() const { return m_pixels.data(); }
    Color& at(int x, int y) { return m_pixels[y * m_width + x]; }
    bool isOpaque() const;

    // Where the area reaches past an edge, the edge's pixels repeat.
    Bitmap region(int left, int top, int width, int height) const;
    Bitmap halved() const;
    Bitmap greyed() const;

private:
    Color nearest(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

}  // namespace engine
