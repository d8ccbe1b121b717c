// What a level file says, read and checked once. It holds no nodes: the board builds itself from
// it, and the popups read its targets.
#pragma once

#include <optional>
#include <string>

#include "Classes/game/Grid.h"
#include "Classes/utils/MyUtils.h"
#include "engine/scene/TileMap.h"

// One thing that the file puts in a cell.
struct LevelObject {
    enum class What {
        Empty,        //
        Kind,         // type: the cell kind
        Piece,        // type; level: its special
        ColourBomb,   //
        BoxObstacle,  // type: its kind; level
        SugarBox,     //
        Floor,        // type, level
        Obstacle,     // type, level, family
        BigObstacle,  // type: its id
        Cage,         // level
        Bubble,       // type, level
        Track,        // type: the track; level: the step; both from 1
        Task,         // type; level: the item's number
        VersusTile,   // type
        Guide,        // type: the step; level: the mask's value
        PortalExit,   // type: the id
        PortalEntrance,
        SugarGround,
        Dye,  // type: the dye code
        BubbleGenerator,
        PresetDrop,  // type: the piece code
        DoubleTile,
        Grass,
    };

    What what;
    int type = 0;
    int level = 0;
    ObstacleClass family = ObstacleClass::Plain;
    Cell cell{};
};

struct LevelFile {
    static std::string normalName(int mapNumber);
    static std::string hardName(int stage);

    // Nothing when the file is refused; the log then names the file and the reason.
    static std::optional<LevelFile> load(const std::string& name);
    // Nothing when the map breaks a limit; `error` then says which.
    static std::optional<LevelFile> read(std::shared_ptr<const TileMapFile> map,
                                         std::string& error);

    std::shared_ptr<const TileMapFile> map;
    int cols = 0;
    int rows = 0;
    int moves = 0;
    std::vector<CollectTarget> targets;
    int sugarRate = 0;
    int eggRate = 0;
    bool hard = false;
    bool grow = false;
    std::array<int, 3> stars{};  // below 1 where the file leaves the threshold open
    std::vector<int> weights;
    std::vector<LevelObject> objects;
};
