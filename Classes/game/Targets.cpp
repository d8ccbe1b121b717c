// Crediting what is cleared to the level's targets, and its flight from the cell to the icon.
#include "Classes/game/GameKernel.h"
#include "Classes/game/TargetIcon.h"
#include "engine/anim/Particles.h"

using namespace TargetCode;

namespace {

constexpr int kFlyerZ = 20;
constexpr int kJam = kFloors + kJamFloor;

// How large a flyer gets, in sizes of its icon.
constexpr float kLeapScale = 2.5f;
constexpr float kHangScale = 1.8f;
constexpr float kMilkScale = 1.2f;

// A piece is credited by its bare type, a sugared one by its type in the sugar family.
bool countsFor(int target, int code) {
    if (familyOf(target) == kColours) return code == variantOf(target);
    if (familyOf(code) == kSugar) return target == kSugar;
    return code == target && code != kGrass && !TargetIcon::of(code).picture.empty();
}

bool isPiece(int code) {
    return code < kColours || familyOf(code) == kSugar;
}

// Whether the flyer takes the place of the picture that the spoon has knocked out. What is credited
// a moment after the hit does not.
bool replacesKnockedOut(int code) {
    switch (familyOf(code)) {
        case kBoxes:
        case kObstacles: return variantOf(code) != ObstacleType::kChocolate;
        case kFloors:
        case kTasks:
        case kGiftBoxes: return false;
    }
    return code != kBigObstacle;
}

Node* flyerFor(int code, Cell cell) {
    if (isPiece(code)) return BaseBox::create(variantOf(code), cell);
    if (code != kJam) return Sprite::create(TargetIcon::of(code).picture);
    Sprite* ball = Sprite::create("box/ball.png");
    ball->setName(format("fly_ball_%d_%d", cell.col, cell.row));
    return ball;
}

Action wobble() {
    return sequence(rotateTo(0.1f, 10), rotateTo(0.1f, -10), rotateTo(0.1f, 8), rotateTo(0.1f, -8),
                    rotateTo(0.05f, 0));
}

// It leaps at the player, hangs there, and shrinks to the icon's size on its way.
Action swell(float size, float leap, float hang) {
    return sequence(scaleTo(0.1f, leap * size), ease(Ease::backInOut, scaleTo(0.3f, hang * size)),
                    delay(0.4f), scaleTo(0.2f, 0.8f * size), scaleTo(0.4f, 1.1f * size));
}

void squirt(Node* milk, Vec2 to) {
    milk->run(together(ease(Ease::backOut, jumpTo(0.3f, to, 20)), rotateBy(0.3f, 360)));
    milk->add(Particles::once("lizi/tuoweilizi.plist"), -1, milk->size().centre())->setScale(0.5f);
}

}  // namespace

bool GameKernel::setTarget(Cell cell, int code, Node* picture) {
    bool matched = false;
    bool credited = false;
    for (int target = 0; target < m_targetCount; ++target) {
        if (!countsFor(m_targets[target].type, code)) continue;
        matched = true;
        if (m_remaining[target] < 1) continue;
        if (code < kColours && m_doubleTile[cell]) {
            doDouble(cell, code);
            return true;
        }
        // Of two targets with one code, the first takes the picture.
        credit(target, cell, code, std::exchange(picture, nullptr));
        credited = true;
    }
    // A task item that comes after its target is done must not stay over the board.
    if (matched && picture) picture->remove();
    return credited || (matched && familyOf(code) == kTasks);
}

void GameKernel::credit(int target, Cell cell, int code, Node* picture) {
    if (replacesKnockedOut(code)) m_boardNode->removeChild(kKnockedOutName);
    Node* flyer = picture ? picture : flyerFor(code, cell);
    Vec2 start = screenPoint(cell);

    switch (familyOf(code)) {
        case kFloors:
            creditLater(0.1f, [=, this, flyer = Ptr<Node>(flyer)] {
                if (m_remaining[target] < 1) return;
                add(flyer.get(), code == kJam ? kFlyerZ : kFlyerZ - 1, start);
                boxCollect(target, cell, code, flyer);
            });
            return;
        case kTasks:
            if (picture) return boxCollect(target, cell, code, picture, 0.3f);
            break;
        case kObstacles: m_spoonMode = SpoonMode::Removed; break;
        case kProduce:
            if (code != kCarrot && code != kMilk) return;
            break;
    }
    if (code == kBigObstacle) start = getActualPoint(getBigObsPoint(m_bigObsId[cell]));
    if (code == kMilk) {
        flyer->setScale(0.4f);
        start.y -= 20;
    }
    boxCollect(target, cell, code, add(flyer, kFlyerZ, start));
}

void GameKernel::boxCollect(int target, Cell cell, int code, Node* flyer, float wait) {
    --m_remaining[target];
    m_won |= checkWin();

    const bool isMilk = code == kMilk;
    const float inwards = isMilk ? 0 : cell.col > m_cols / 2 ? -80 : 80;
    const Vec2 rise = screenPoint(cell) + Vec2(inwards, 150);
    const Vec2 icon = m_targetPos[target];
    const Action flight =
        bezierTo(0.7f + 0.05f * randomBelow(10), rise, icon + Vec2(50, 200), icon + Vec2(0, 15));

    float size = TargetIcon::of(code).flightScale * m_boardScale;
    // A task item covers several cells, and has to fit its icon as a piece does.
    if (familyOf(code) == kTasks)
        size *= kCellSize / std::max({kCellSize, flyer->size().width, flyer->size().height});

    if (isMilk) squirt(flyer, rise);
    flyer->run(
        sequence(delay(wait),
                 ease(Ease::in(1.1f),
                      together(sequence(delay(0.5f), flight), jumpBy(0.3f, {0, 5}, 30), wobble(),
                               isMilk ? swell(size, kMilkScale, kMilkScale)
                                      : swell(size, kLeapScale, kHangScale))),
                 call([this, target] { landOnTarget(target); }), removeSelf()));
}
