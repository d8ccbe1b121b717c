// A TMX map. `TileMapFile` is what the file says; `TileMap` is the node that draws its tile layers.
#pragma once

#include <map>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

struct MapObject {
    std::string name;
    // x as in the file; y is the map's height - the file's y - the object's height.
    Vec2 position{};
};

struct TileMapFile {
    struct Tiles;

    // Null when the asset is missing or no TMX map; `error` then says why.
    static std::shared_ptr<const TileMapFile> load(const std::string& name, std::string& error);
    static std::shared_ptr<const TileMapFile> parse(std::string_view text, const std::string& name,
                                                    std::string& error);

    std::string property(const std::string& name) const;  // empty when there is none

    int columns = 0;
    int rows = 0;
    Size tileSize;
    std::map<std::string, std::string> properties;
    std::map<std::string, std::vector<MapObject>> objectGroups;
    std::shared_ptr<const Tiles> tiles;
};

class TileMap : public Node {
public:
    static TileMap* create(std::shared_ptr<const TileMapFile> file) {
        return make<TileMap>(std::move(file));
    }
    explicit TileMap(std::shared_ptr<const TileMapFile> file);

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    struct Tile {
        const Picture* picture;
        DrawState state;
    };

    std::shared_ptr<const TileMapFile> m_file;
    std::vector<Tile> m_tiles;
};

}  // namespace engine
