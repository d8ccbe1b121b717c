// The codes that the board, its pieces and the level files share.
#pragma once

inline constexpr int kMaxCols = 9;
inline constexpr int kMaxRows = 11;
inline constexpr int kMaxTargets = 4;
inline constexpr int kMaxTracks = 20;
inline constexpr int kMaxTrackSteps = 81;
inline constexpr int kMaxPortals = 20;
inline constexpr int kMaxTaskItems = 16;
inline constexpr int kGuideSteps = 9;
inline constexpr int kWeightCount = 10;
inline constexpr int kToolCount = 3;
inline constexpr float kCellSize = 78;

// Types 1 to 8 are the colours.
namespace PieceType {
inline constexpr int kColourBomb = -1;
inline constexpr int kLastColour = 8;
inline constexpr int kTreat = 9;  // matches only its own kind and never builds a special
inline constexpr int kBox = 10;   // a box-obstacle: takes hits instead of matching
}  // namespace PieceType

namespace TreatKind {
inline constexpr int kSpreader = 0, kSugarBox = 1, kPopcorn = 2;
}

namespace BoxKind {
inline constexpr int kBiscuit = 0, kEgg = 1, kJelly = 2;
}

enum class Special { None, Horizontal, Vertical, Bomb, ColourBomb };

namespace CellKind {
inline constexpr int kNormal = 0;
inline constexpr int kGap = -1;      // pieces fall through it
inline constexpr int kSpawner = -2;  // new pieces enter the cell below it
inline constexpr int kWall = -3;
}  // namespace CellKind

// What the running clear pass does with a cell. From `Clear` on, the cell changes.
enum class Status {
    Keep = 0,  // left alone: a bomb that waits to go off again
    Idle = 1,
    Clear = 3,
    BuildComet,
    BuildVertical,
    BuildHorizontal,
    BuildBomb,
    BuildColourBomb,
};

enum class LayerHit { None = 1, Hit = 3 };

enum class ObstacleClass {
    Plain,
    Produce,  // carrot or milk
    Popcorn,
    Bottle,
    GiftBox,
    Big,
    SugarBottle,
    Car,
    GrassBox,
};

namespace ObstacleType {
// Plain obstacles; those from the cloud on can grow.
inline constexpr int kBlueberry = 1, kDoughnut = 2, kChocolate = 3, kCloud = 5, kLinked = 6;
inline constexpr int kCarrot = 1, kMilk = 2;
inline constexpr int kJamBottle = 9;  // every other bottle's type is its colour
}  // namespace ObstacleType

inline constexpr int kJamFloor = 1;

// The tens are the family and the units the variant.
namespace TargetCode {
inline constexpr int kColours = 10, kBoxes = 20, kFloors = 30, kObstacles = 40, kTasks = 50,
                     kProduce = 60, kSugar = 70, kGiftBoxes = 90;
inline constexpr int kBiscuit = 21, kCarrot = 61, kMilk = 62, kPopcorn = 81, kLines = 82,
                     kBigObstacle = 83, kJelly = 84, kGrass = 88;

constexpr int familyOf(int code) {
    return code / 10 * 10;
}
constexpr int variantOf(int code) {
    return code % 10;
}
}  // namespace TargetCode

// The drawing order inside the piece clipping node.
namespace BoardZ {
inline constexpr int kTrough = 1, kGround = 2, kPlate = 3, kFloor = 4, kPiece = 5;
inline constexpr int kRaised = 6;  // selected, or spoken for by something on its way to it
inline constexpr int kObstacle = 7, kBubble = 8, kColourBomb = 8, kFlying = 8, kCage = 10;
inline constexpr int kEffect = 20;
}  // namespace BoardZ

// The in-level boosters, as `m_selectedTool` counts them.
namespace Tool {
inline constexpr int kNone = -1, kSpoon = 0, kHammer = 1, kWindmill = 2;
inline constexpr int kLocked = -1;  // in place of a count
}  // namespace Tool

// What the spoon's knocked-out picture does after the clear pass.
enum class SpoonMode { Nothing, Removed, FliesOff };
inline constexpr const char* kKnockedOutName = "sp_fly_boy";

// The tag of a colour bomb that a combination has used up: it leaves without score or effect.
inline constexpr int kSpentTag = 10086;
