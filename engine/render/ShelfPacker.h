// Finds room for rectangles in a square, on shelves that each hold ones of about the same height.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : m_side(side) {}

    // The corner of the room; nothing when the square is full.
    std::optional<glm::ivec2> reserve(int width, int height) {
        const int shelfHeight = roundedUp(height);
        for (Shelf& shelf : m_shelves) {
            if (shelf.height != shelfHeight || shelf.filled + width > m_side) continue;
            shelf.filled += width;
            return glm::ivec2(shelf.filled - width, shelf.top);
        }
        const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
        if (width > m_side || top + shelfHeight > m_side) return std::nullopt;
        m_shelves.push_back({top, shelfHeight, width});
        return glm::ivec2(0, top);
    }

    int side() const { return m_side; }

private:
    struct Shelf {
        int top, height, filled;
    };

    // Shelves come in a few heights only, or most would stay nearly empty.
    static int roundedUp(int height) {
        int rounded = 16;
        while (rounded < height) rounded += rounded / 3;
        return rounded;
    }

    int m_side;
    std::vector<Shelf> m_shelves;
};

}  // namespace engine
