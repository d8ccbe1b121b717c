// The tilesets and tile layers of a TMX map, as its reader hands them to the node that draws them.
#pragma once

#include "engine/scene/TileMap.h"

namespace engine {

struct TileMapFile::Tiles {
    // Either one image cut into a grid, or a picture for each tile.
    struct Set {
        std::uint32_t firstId = 1;
        std::string image;
        int tileWidth = 0, tileHeight = 0, margin = 0, spacing = 0;
        std::map<std::uint32_t, std::string> pictures;
    };

    struct Placed {
        std::uint32_t code;  // the tile's id, with the flips in its top bits
        Vec2 corner;         // bottom left
        std::uint8_t opacity;
    };

    std::vector<Set> sets;       // by first id
    std::vector<Placed> placed;  // back to front
};

}  // namespace engine
