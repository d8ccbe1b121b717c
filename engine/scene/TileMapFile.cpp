// The TMX reader. A map may come from anywhere, so no number in it is trusted.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Tiles.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Tiles = TileMapFile::Tiles;
using Element = pugi::xml_node;

// Keeps columns * rows at 16,777,216 or less, well within an int.
constexpr int kLargestCount = 4096;  // of columns, rows, or pixels across a tile
constexpr float kLargestDistance = 1e7f;

// Thrown by the readers below and turned into the error text by `parse`, so one bad number gives
// up the whole map.
struct Malformed : std::runtime_error {
    Malformed(Element element, const char* attribute)
        : runtime_error(format("<%s> has a bad %s", element.name(), attribute)) {}
};

// A missing or unreadable attribute reads as 0, so a `least` of 1 makes it required and 0 makes it
// optional.
int readCount(Element element, const char* attribute, int least) {
    const int count = element.attribute(attribute).as_int();
    if (count < least || count > kLargestCount) throw Malformed(element, attribute);
    return count;
}

float readNumber(Element element, const char* attribute, float fallback = 0) {
    const double number = element.attribute(attribute).as_double(fallback);
    // Written as a negated comparison so that NaN is refused as well.
    if (!(std::abs(number) <= kLargestDistance)) throw Malformed(element, attribute);
    return static_cast<float>(number);
}

void readProperties(Element map, TileMapFile& file) {
    for (Element property : map.child("properties").children("property")) {
        // Without a value attribute, the element's text is the value. Of two properties with one
        // name the later wins.
        file.properties[property.attribute("name").value()] =
            property.attribute("value").as_string(property.child_value());
    }
}

void readObjects(Element group, TileMapFile& file) {
    const float mapHeight = file.rows * file.tileSize.height;
    // Makes the group even when it has no objects, and joins groups of the same name.
    auto& objects = file.objectGroups[group.attribute("name").value()];
    for (Element object : group.children("object")) {
        // In a map 320 high, an object at y 64 with height 32 ends up at 224.
        const float y = mapHeight - readNumber(object, "y") - readNumber(object, "height");
        objects.push_back({object.attribute("name").value(), {readNumber(object, "x"), y}});
    }
}

Tiles::Set readTileset(Element tileset, std::string fileName) {
    Tiles::Set set;
    // Read before `tileset` may be pointed at an external file, since the first id stands in the
    // map.
    set.firstId = tileset.attribute("firstgid").as_uint(1);
    // Declared at this level because `tileset` may point into it until the end.
    pugi::xml_document external;
    if (const auto source = tileset.attribute("source")) {
        // From here on image names are resolved against the tileset's own file, not the map's.
        fileName = pictures::beside(fileName, source.value());
        const auto text = files::readAsset(fileName);
        // An empty set still holds its place, so its ids do not fall to the set before it.
        if (!text) return set;
        external.load_buffer(text->data(), text->size());
        tileset = external.child("tileset");
        // The null element then reads as no image, zero sizes and no tiles, so this set comes out
        // empty too.
        if (!tileset) reportMissing(fileName, "not a tileset");
    }
    const auto imageOf = [&](Element owner) {
        const std::string source = owner.child("image").attribute("source").value();
        return source.empty() ? source : pictures::beside(fileName, source);
    };
    set.image = imageOf(tileset);
    set.tileWidth = readCount(tileset, "tilewidth", 0);
    set.tileHeight = readCount(tileset, "tileheight", 0);
    set.margin = readCount(tileset, "margin", 0);
    set.spacing = readCount(tileset, "spacing", 0);
    for (Element tile : tileset.children("tile")) {
        if (tile.child("image")) set.pictures[tile.attribute("id").as_uint()] = imageOf(tile);
    }
    return set;
}

std::vector<std::uint32_t> readCsv(std::string_view text) {
    std::vector<std::uint32_t> codes;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        std::uint32_t code = 0;
        // A number too large for 32 bits is passed over with `code` still 0, and that 0 is stored
        // so that later cells keep their places.
        const char* after = std::from_chars(next, end, code).ptr;
        if (after != next) codes.push_back(code);
        // Where no number starts, as at a comma or line break, this moves on by one character.
        next = std::max(after, next + 1);
    }
    return codes;
}

void readLayer(Element layer, const TileMapFile& file, const std::string& name, Tiles& tiles) {
    if (!layer.attribute("visible").as_bool(true)) return;
    const Element data = layer.child("data");
    if (std::string_view(data.attribute("encoding").value()) != "csv") {
        return reportMissing(name, "a tile layer that is not CSV is left out");
    }
    const Vec2 offset{readNumber(layer, "offsetx"), -readNumber(layer, "offsety")};
    const auto opacity =
        static_cast<std::uint8_t>(255 * std::clamp(readNumber(layer, "opacity", 1), 0.f, 1.f));
    const auto codes = readCsv(data.child_value());
    // Surplus codes are ignored; a short list leaves the remaining cells empty.
    const int count = std::min<std::size_t>(codes.size(), file.columns * file.rows);
    for (int index = 0; index < count; ++index) {
        if (codes[index] == 0) continue;
        // The file counts rows from the top. With 10 columns and 6 rows, index 23 is column 3 of
        // row 2 from the top, which is row 3 from the bottom, all counted from 0.
        const int row = file.rows - 1 - index / file.columns;
        tiles.placed.push_back(
            {codes[index], offset + file.tileSize.at(index % file.columns, row), opacity});
    }
}

TileMapFile readMap(Element map, const std::string& name) {
    TileMapFile file;
    // Objects and layers are placed by the rows and the tile size, so these are read first.
    file.columns = readCount(map, "width", 1);
    file.rows = readCount(map, "height", 1);
    file.tileSize = Size(readCount(map, "tilewidth", 1), readCount(map, "tileheight", 1));
    readProperties(map, file);
    for (Element group : map.children("objectgroup")) readObjects(group, file);

    Tiles tiles;
    for (Element set : map.children("tileset")) tiles.sets.push_back(readTileset(set, name));
    // `TileMap` finds a tile's set by binary search. Sets that share a first id stay in the file's
    // order.
    std::ranges::stable_sort(tiles.sets, {}, &Tiles::Set::firstId);
    for (Element layer : map.children("layer")) readLayer(layer, file, name, tiles);
    file.tiles = std::make_shared<Tiles>(std::move(tiles));
    return file;
}

}  // namespace

std::shared_ptr<const TileMapFile> TileMapFile::load(const std::string& name, std::string& error) {
    const auto text = files::readAsset(name);
    if (!text) error = "not found";
    auto file = text ? parse(*text, name, error) : nullptr;
    // Both ways to a null file have set `error`, so the report has a reason.
    if (!file) reportMissing(name, error);
    return file;
}

std::shared_ptr<const TileMapFile> TileMapFile::parse(std::string_view text,
                                                      const std::string& name, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed || !document.child("map")) {
        error = parsed ? "not a TMX map" : parsed.description();
        return nullptr;
    }
    try {
        return std::make_shared<TileMapFile>(readMap(document.child("map"), name));
    } catch (const Malformed& malformed) {
        error = malformed.what();
        return nullptr;
    }
}

std::string TileMapFile::property(const std::string& name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? "" : found->second;
}

}  // namespace engine
