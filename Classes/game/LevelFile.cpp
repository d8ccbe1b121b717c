/*
 * Turns a tile map into a LevelFile, or refuses it with a reason. Load fetches the map and passes
 * it to read, which takes the settings from the map's properties and the cell contents from its
 * object layer. Object names go through objectOf, which sends names with a leading number to
 * numberedObject and the rest to namedObject. The helpers throw Refusal as soon as a count, id or
 * position exceeds its limit, and read turns that into an empty result. The board uses many of
 * these values as array indexes, so the limits have to be kept here.
 */
#include "Classes/game/LevelFile.h"

#include <cmath>
#include <stdexcept>

namespace {

using What = LevelObject::What;

// One tile on each side of the map is a border, so a map 11 tiles wide holds a board of 9 columns.
constexpr int kFrameTiles = 2;

// Thrown by the checks of this file and caught in `LevelFile::read`.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both ends are allowed. The value is returned so that the check can wrap an expression in place.
int within(int value, int low, int high, const char* what) {
    if (value < low || value > high) throw Refusal(format("%s %d is out of range", what, value));
    return value;
}

// The leading number of a stretch of the text; 0 without digits.
int numberAt(const std::string& text, size_t from = 0, size_t length = std::string::npos) {
    constexpr int limit = 100'000'000;  // leaves room for the sums made of it
    // Names may be shorter than the offset asked for, and substr throws when it starts past the
    // end.
    if (from >= text.size()) return 0;
    return std::clamp(MyUtils::toInt(text.substr(from, length)), -limit, limit);
}

std::vector<CollectTarget> readTargets(const std::string& text) {
    for (const std::string& part : MyUtils::split(text, ","))
        if (part.find(':') == std::string::npos)
            throw Refusal(format("target \"%s\" has no colon", part.c_str()));
    // The count is checked before the vector is sized from it, and getTarget then fills entries
    // that already exist.
    std::vector<CollectTarget> targets(
        within(MyUtils::getTargetNum(text), 0, kMaxTargets, "the number of targets"));
    MyUtils::getTarget(text, targets);
    return targets;
}

std::vector<int> readWeights(const std::string& text) {
    const auto count = static_cast<int>(MyUtils::split(text, ":").size());
    // readLevel copies the weights into ProbType without counting them, so the limit has to be
    // applied here.
    std::vector<int> weights(within(count, 0, kWeightCount, "the number of weights"));
    MyUtils::getShow(text, weights);
    return weights;
}

LevelObject typeAndLevel(What what, int code, ObstacleClass family = ObstacleClass::Plain) {
    // The last digit is the level and the digits before it are the type: 32 gives type 3, level 2,
    // and 5 gives type 0, level 5.
    return {what, code / 10, code % 10, family};
}

LevelObject obstacle(ObstacleClass family, int type, int level) {
    return {What::Obstacle, type, level, family};
}

LevelObject portal(What end, int id) {
    // The id is used as an index into m_portalExits, hence the upper bound.
    return {end, within(id, 0, kMaxPortals - 1, "portal id")};
}

LevelObject trackStep(const std::string& name) {
    // In "move_2_13" the track is read from index 5 and the step after the last underscore, giving
    // 2 and 13. Both must be at least 1, because addObject subtracts one to index its arrays.
    return {What::Track, within(numberAt(name, 5), 1, kMaxTracks, "track"),
            within(numberAt(name, name.rfind('_') + 1), 1, kMaxTrackSteps, "track step")};
}

LevelObject taskItem(const std::string& name) {
    // The type takes exactly two characters: "task_03_5" gives type 3, item 5.
    return {What::Task, numberAt(name, 5, 2),
            within(numberAt(name, 8), 0, kMaxTaskItems, "task item")};
}

// The step is read at index 6 and the value at index 8, so "grade_2_5" gives step 2, value 5.
LevelObject guideCell(const std::string& name) {
    // A step of two digits would pass for its first.
    return {What::Guide, within(numberAt(name, 6), 0, kGuideSteps - 1, "guide step"),
            numberAt(name, 8)};
}

std::optional<LevelObject> numberedObject(int number) {
    if (number < 0) return LevelObject{What::Kind, number};
    if (number <= PieceType::kTreat) return LevelObject{What::Piece, number};
    // This has to come before the split into digits, which would read 10 as type 1, level 0.
    if (number == 10) return LevelObject{What::ColourBomb};
    if (number < 90) return typeAndLevel(What::Piece, number);
    if (number / 10 == PieceType::kBox)
        return LevelObject{What::BoxObstacle, BoxKind::kBiscuit, number % 10};
    return std::nullopt;
}

// The first word that is found anywhere in the name decides, so the order matters.
std::optional<LevelObject> namedObject(const std::string& name) {
    using enum ObstacleClass;
    int n = 0;  // the number that follows the word
    const auto is = [&](std::string_view word) {
        if (name.find(word) == std::string::npos) return false;
        // The number is read at the word's own length, as if the name began with the word:
        // "floor_12" gives 12.
        n = numberAt(name, word.size());
        return true;
    };

    if (is("floor_")) return typeAndLevel(What::Floor, n);
    if (is("obstacle_")) return typeAndLevel(What::Obstacle, n);
    if (is("cage_")) return typeAndLevel(What::Cage, n);
    if (is("move_")) return trackStep(name);
    if (is("task_")) return taskItem(name);
    if (is("pk_")) return {{What::VersusTile, n}};
    if (is("grade_")) return guideCell(name);
    if (is("tp_up_")) return portal(What::PortalExit, n);
    if (is("tp_down_")) return portal(What::PortalEntrance, n);
    if (is("bigobj_")) return {{What::BigObstacle, numberAt(name, 7, 2)}};
    if (is("luobo_")) return typeAndLevel(What::Obstacle, n, Produce);
    if (is("sugar_bg")) return {{What::SugarGround}};
    // A single digit is a level of type 1: 3 gives type 1, level 3, while 24 gives type 2, level
    // 4.
    if (is("paopao_")) return {{What::Bubble, std::abs(n) >= 10 ? n / 10 : 1, n % 10}};
    if (is("ranse_")) return {{What::Dye, n}};
    if (is("sugar_box")) return {{What::SugarBox}};
    if (is("popcorn_")) return obstacle(Popcorn, 1, n % 10);
    // This is asked before "bottle_", which is also found in a name such as "sugar_bottle_1".
    if (is("sugar_bottle")) return obstacle(SugarBottle, 1, 1);
    if (is("bottle_")) return obstacle(Bottle, n % 10, 1);
    // The type is one character wide, so "gift_box_2_3" gives type 2, level 3.
    if (is("gift_box_")) return obstacle(GiftBox, numberAt(name, 9, 1), numberAt(name, 11));
    if (is("pp_bg")) return {{What::BubbleGenerator}};
    if (is("only_")) return {{What::PresetDrop, n}};
    if (is("nut_")) return {{What::BoxObstacle, BoxKind::kEgg, n}};
    if (is("milk_")) return obstacle(Produce, ObstacleType::kMilk, 1);
    if (is("jelly_")) return {{What::BoxObstacle, BoxKind::kJelly, n}};
    if (is("double_bg")) return {{What::DoubleTile}};
    if (is("car_")) return obstacle(Car, 1, 0);
    if (is("grass_bg")) return {{What::Grass}};
    if (is("grass_box_")) return obstacle(GrassBox, 1, n);
    return std::nullopt;
}

std::optional<LevelObject> objectOf(const std::string& name) {
    // The name itself is compared, because numberAt also returns 0 for a name that starts with a
    // word.
    if (name == "0") return LevelObject{What::Empty};
    const int number = numberAt(name);
    return number != 0 ? numberedObject(number) : namedObject(name);
}

Cell cellOf(const MapObject& object) {
    // Kept as floats until they are known to fit; an object's y is the top of the tile below it.
    const float col = std::trunc(object.position.x / kCellSize) - 1;
    // The column loses one for the border: an x of 3.4 cells truncates to 3 and gives column 2.
    const float row = std::trunc(object.position.y / kCellSize);
    // The test is written as a negation so that NaN, which fails each comparison, is refused as
    // well. Only after it are the casts to int certain to fit.
    if (!(col >= 0 && col < kMaxCols && row >= 0 && row < kMaxRows))
        throw Refusal(format("object \"%s\" lies outside the grid", object.name.c_str()));
    return {static_cast<int>(col), static_cast<int>(row)};
}

std::vector<LevelObject> readObjects(const TileMapFile& map) {
    std::vector<LevelObject> objects;
    const auto group = map.objectGroups.find("obj");
    // A map without this layer is valid and simply places nothing.
    if (group == map.objectGroups.end()) return objects;
    for (const MapObject& placed : group->second) {
        std::optional<LevelObject> object = objectOf(placed.name);
        // An unknown name is skipped, not refused, and its position is not checked. The others
        // keep the file's order, on which addObject depends when two share a cell.
        if (!object) continue;
        object->cell = cellOf(placed);
        objects.push_back(*object);
    }
    return objects;
}

}  // namespace

std::string LevelFile::normalName(int mapNumber) {
    return format("map/map%d.tmx", mapNumber);
}

std::string LevelFile::hardName(int stage) {
    return format("hard/map/map%d.tmx", stage);
}

std::optional<LevelFile> LevelFile::load(const std::string& name) {
    std::string error;
    const auto map = TileMapFile::load(name, error);
    // The same error string is filled by whichever step fails, so the log line below serves both.
    std::optional<LevelFile> level = map ? read(map, error) : std::nullopt;
    if (!level) logLine("level file %s is refused: %s", name.c_str(), error.c_str());
    return level;
}

// The try covers the whole body, so a Refusal from any helper ends up in error. Other exceptions
// pass through to the caller.
std::optional<LevelFile> LevelFile::read(std::shared_ptr<const TileMapFile> map,
                                         std::string& error) try {
    LevelFile level;
    level.cols = within(map->columns - kFrameTiles, 1, kMaxCols, "the board's width");
    level.rows = within(map->rows - kFrameTiles, 1, kMaxRows, "the board's height");
    level.moves = numberAt(map->property("move"));
    level.targets = readTargets(map->property("condition"));
    level.sugarRate = numberAt(map->property("sugar"));
    level.eggRate = numberAt(map->property("egg"));
    // Only the value 1 sets a flag; a missing number reads as 0 and leaves it off.
    level.hard = numberAt(map->property("hard")) == 1;
    level.grow = numberAt(map->property("grow")) == 1;
    MyUtils::getStar(map->property("star"), level.stars);
    level.weights = readWeights(map->property("show"));
    level.objects = readObjects(*map);
    // Moving the pointer comes last because the lines above still read through it.
    level.map = std::move(map);
    return level;
} catch (const Refusal& refusal) {
    error = refusal.what();
    return std::nullopt;
}
