/*
 * Turns the tiles of a map file into pictures with a fixed transform and tint, once, when the node
 * is built. Each tile code is split into flips and an id, the id finds its tileset, and the
 * tileset gives either the tile's own picture or one cut from its grid. Drawing then only combines
 * these stored states with the node's.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Tiles.h"

namespace engine {
namespace {

using Tiles = TileMapFile::Tiles;

constexpr std::uint32_t kFlippedAcross = 1u << 31;
constexpr std::uint32_t kFlippedUpright = 1u << 30;
constexpr std::uint32_t kFlippedDiagonally = 1u << 29;
// Bit 28 belongs to neither the flips nor the id, so it is dropped.
constexpr std::uint32_t kIdBits = (1u << 28) - 1;

const Picture* cutFromGrid(const Tiles::Set& set, int index) {
    const bool hasGrid = !set.image.empty() && set.tileWidth > 0 && set.tileHeight > 0;
    const Picture* grid = hasGrid ? pictures::get(set.image) : nullptr;
    if (!grid) return nullptr;
    const glm::ivec2 pitch(set.tileWidth + set.spacing, set.tileHeight + set.spacing);
    // The last tile has no gap after it, so one spacing is added back: 104 pixels with margin 1,
    // spacing 2 and tiles of 32 give (104 - 1 + 2) / 34 = 3.
    const glm::ivec2 count = (glm::ivec2(grid->size().at(1, 1)) - set.margin + set.spacing) / pitch;
    if (count.x <= 0 || index / count.x >= count.y) return nullptr;
    const Vec2 corner = glm::ivec2(index % count.x, index / count.x) * pitch + set.margin;
    return &pictures::cutOut(*grid, {corner, Size(set.tileWidth, set.tileHeight)});
}

const Picture* pictureOf(const Tiles& tiles, std::uint32_t id) {
    // Relies on the sets being sorted. With sets from 1 and 101, id 105 lies in the second, at
    // index 4.
    const auto after = std::ranges::upper_bound(tiles.sets, id, {}, &Tiles::Set::firstId);
    if (after == tiles.sets.begin()) return nullptr;
    const Tiles::Set& set = *(after - 1);
    const auto own = set.pictures.find(id - set.firstId);
    return own != set.pictures.end() ? pictures::get(own->second)
                                     : cutFromGrid(set, id - set.firstId);
}

// About the tile's middle. The diagonal runs from its top left corner and comes first.
Transform flipsOf(std::uint32_t code) {
    const Vec2 mirror(code & kFlippedAcross ? -1 : 1, code & kFlippedUpright ? -1 : 1);
    const Transform flips = placement({0, 0}, 0, mirror);
    // The right-hand factor acts first; it takes (x, y) to (-y, -x).
    return code & kFlippedDiagonally ? flips * Transform(0, -1, 0, -1, 0, 0, 0, 0, 1) : flips;
}

}  // namespace

TileMap::TileMap(std::shared_ptr<const TileMapFile> file)
    : m_file(file ? std::move(file) : std::make_shared<TileMapFile>()) {
    setSize({m_file->columns * m_file->tileSize.width, m_file->rows * m_file->tileSize.height});
    if (!m_file->tiles) return;
    for (const auto& [code, corner, opacity] : m_file->tiles->placed) {
        const Picture* picture = pictureOf(*m_file->tiles, code & kIdBits);
        if (!picture) continue;
        // A picture larger than its cell keeps its bottom left corner on the cell's.
        const Transform place = placement(corner + picture->size().centre(), 0, {1, 1});
        m_tiles.push_back({picture, {place * flipsOf(code), kWhite.withAlpha(opacity)}});
    }
}

void TileMap::draw(Canvas& canvas, const DrawState& state) const {
    for (const auto& [picture, own] : m_tiles) {
        canvas.drawPicture({state.transform * own.transform, modulate(state.tint, own.tint)},
                           *picture, Rect::around({0, 0}, picture->size()));
    }
}

}  // namespace engine
