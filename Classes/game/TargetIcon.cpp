/*
 * Turns a target code into its picture and the scales at which it is shown. Codes with a picture
 * or size of their own are looked up first, and the rest are built from their family and variant.
 */
#include "Classes/game/TargetIcon.h"

#include "Classes/game/Codes.h"
#include "engine/core/Log.h"

using engine::format;

TargetIcon TargetIcon::of(int code) {
    using namespace TargetCode;
    // These must come before the families: the blueberry, for one, does not follow the obstacles'
    // file name pattern.
    switch (code) {
        case kObstacles + ObstacleType::kBlueberry: return {"box/obstacle_10.png"};
        case kCarrot: return {"box/kala.png"};
        case kSugar: return {"box/sugar_target.png"};
        case kPopcorn: return {"box/popcorn.png"};
        case kLines: return {"box/tiao.png"};
        case kBigObstacle: return {"box/bigobs_0.png", 0.6f, 0.7f, 0.72f};
        case kJelly: return {"box/jelly_1.png"};
        case kGrass: return {"box/grass_bg.png", 0.8f, 0.8f};
    }
    const int variant = variantOf(code);
    switch (familyOf(code)) {
        case kColours: return {format("box/box%d.png", variant)};
        case kBoxes: return {"box/box101.png"};
        // The 1 is part of the name, not of the number: variant 2 gives box/floor_21.png.
        case kFloors: return {format("box/floor_%d1.png", variant)};
        case kObstacles: return {format("box/obstacle_%d1.png", variant)};
        case kTasks: return {format("box/task_%d0.png", variant)};
        case kProduce: return {"box/milk_ball.png"};
        case kGiftBoxes: return {format("box/cookie%d.png", variant)};
    }
    return {};
}
