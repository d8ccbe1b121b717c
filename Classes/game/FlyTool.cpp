// The propeller: special moves charge it, and a full charge sends five flyers at cells that help
// the level's targets.
#include <cmath>

#include "Classes/game/BoardEffects.h"
#include "Classes/game/FlyGauge.h"
#include "Classes/game/GameKernel.h"
#include "Classes/game/Hud.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr int kFlyerZ = 101;
constexpr float kClimbInterval = 1.0f / 120;
constexpr float kFlyerGap = 0.1f;
constexpr Vec2 kCurveEnd{100, 100};

// A charge takes this long from the far corner of a board of nine by nine.
constexpr float kLongestChargeFlight = 1.5f;
// Nine times the square root of two.
constexpr float kBoardDiagonal = 12.727922f;

static_assert(key::kLevelAfterTheLast == LevelScene::kLastNormalLevel + 1);

}  // namespace

void GameKernel::InitFlyTool() {
    m_flyButton = add(FlyGauge::create(), kToolBarZ, toolBarSlot(0));
    m_flyButton->setScale(m_boardScale);
    // Below that level the button stays hidden and no climb is scheduled; UpdataFlyTool reads the
    // same visibility and sends no comet.
    const bool offered = LevelScene::curLevel >= key::flyToolLevel.get();
    m_flyButton->setVisible(offered);
    popTool(offered ? BarMove::MakeRoom : BarMove::In);
    if (offered) schedule(&GameKernel::UpdataFlyToolTime, kClimbInterval);
}

// The first control point of a flight that starts or ends at the cell.
Vec2 GameKernel::curveStart(Vec2 start, Cell cell) const {
    // The half is an integer: with nine columns it is 4, so columns 5 to 8 bend to the right and 0
    // to 4 to the left.
    return start + Vec2(cell.col > m_cols / 2 ? 150 : -150, 150);
}

// Sends a comet whose arrival adds the units. The piece is read at once and not captured, so it
// may be gone before the comet lands. The charge is no turn step, as it touches no cell, and may
// therefore come in the middle of a turn or after it.
void GameKernel::UpdataFlyTool(int units, const BaseBox* piece) {
    if (!m_flyButton->isVisible()) return;
    const Cell cell = piece->cell;
    const Vec2 start = screenPoint(cell);
    const Vec2 button = m_flyButton->position();
    // Distance counts from cell (0, 0): a piece at column 3, row 4 is 5 away, which gives about
    // 0.59 seconds.
    const float seconds = kLongestChargeFlight * std::hypot(cell.col, cell.row) / kBoardDiagonal;
    add(Particles::create(kCometTrail), BoardZ::kEffect, start)
        ->run(sequence(bezierTo(seconds, curveStart(start, cell), button + kCurveEnd, button),
                       call([this, units] { m_flyButton->charge(units); }), removeSelf()));
}

void GameKernel::UpdataFlyToolTime() {
    if (m_flyButton->climb()) ShowFlyTool();
}

void GameKernel::ShowFlyTool() {
    AudioUtils::playSound("music/propeller_fly.mp3");
    m_flyButton->showReady(true);
    // With input off a turn is running, so the charge just waits; resumePlay lets it launch later.
    if (m_inputOn) MatchFlyBox();
}

void GameKernel::MatchFlyBox() {
    if (!m_flyButton->isReady() || checkWin() || m_moves < 1) return;
    // Taking the charge makes isReady false, so a further call can't launch it twice. The tests
    // above come first so that a refused launch leaves the charge in place.
    m_flyButton->takeCharge();
    m_inputOn = false;
    SearchTarget();
}

// Draws the cells for all the flyers before the first one leaves. The helpful list grows target by
// target, so a cell that helps two targets stands in it twice and is twice as likely to be drawn.
// Plain unmarked pieces serve when no helpful cell is left.
void GameKernel::SearchTarget() {
    Cells helpful;
    for (int target = 0; target < m_targetCount; ++target)
        if (m_remaining[target] > 0) SearchTarget(m_targets[target].type, helpful);
    Cells others = cellsWhere([this](Cell cell) {
        const BaseBox* piece = m_boxes[cell];
        return !isMarked(cell) && piece && piece->isPlain() && piece->z() != BoardZ::kRaised;
    });

    // Counted in full before any flyer starts, so endFlight can't reach zero while some have yet
    // to go.
    m_flyersOut += FlyGauge::kFlyers;
    for (int flyer = 0; flyer < FlyGauge::kFlyers; ++flyer) {
        Cells& cells = helpful.empty() ? others : helpful;
        // A flyer without a cell still gets its step, because endFlight has to count it.
        const Cell cell = cells.empty() ? kNoCell : takeRandom(cells);
        turnStep(kFlyerGap * flyer, [=, this] { UseFlyTool(cell, flyer); });
    }
}

void GameKernel::SearchTarget(int code, Cells& cells) const {
    std::ranges::copy_if(cellsByRow(), std::back_inserter(cells),
                         [&](Cell cell) { return helpsTarget(cell, code); });
}

bool GameKernel::helpsTarget(Cell cell, int code) const {
    using namespace TargetCode;
    const BaseBox* piece = m_boxes[cell];
    const Obstacle* obstacle = m_obstacles[cell];
    const int variant = variantOf(code);
    const auto holds = [&](ObstacleClass family) { return obstacle && obstacle->is(family); };
    const auto holdsVariant = [&](ObstacleClass family) {
        return holds(family) && obstacle->type == variant;
    };
    // Depends on the order of ObstacleClass: Popcorn and whatever is declared after it count as
    // machines, which help the obstacle and produce targets whatever their variant.
    const bool holdsMachine = obstacle && obstacle->family >= ObstacleClass::Popcorn;

    // Codes that name one exact thing are answered here; the rest are split into a family and a
    // variant below.
    switch (code) {
        case kPopcorn:
            return (piece && piece->isTreat(TreatKind::kPopcorn)) || holds(ObstacleClass::Popcorn);
        case kLines: return piece && piece->isLine();
        case kBigObstacle: return holds(ObstacleClass::Big);
        case kJelly: return piece && piece->isBoxObstacle(BoxKind::kJelly);
        case kGrass: return obstacle || (piece && !piece->isPlain());
    }
    switch (familyOf(code)) {
        case kColours: return piece && piece->type == variant && piece->kind == 0;
        case kBoxes: return piece && piece->isBoxObstacle(BoxKind::kBiscuit);
        case kFloors: return m_floors[cell] && m_floors[cell]->type == variant;
        case kObstacles: return holdsVariant(ObstacleClass::Plain) || holdsMachine;
        case kTasks: return m_taskNum[cell] > 0 && m_floors[cell];
        case kProduce: return holdsVariant(ObstacleClass::Produce) || holdsMachine;
        // The bare code accepts a sugared piece of any type; otherwise the type must equal the
        // variant.
        case kSugar: return piece && piece->sugared && (code == kSugar || piece->type == variant);
        case kGiftBoxes: return holdsVariant(ObstacleClass::GiftBox);
    }
    return false;
}

// Each flyer is faster than the one before it, so that all five land together.
void GameKernel::UseFlyTool(Cell cell, int flyer) {
    // Tested again because this runs up to 0.4 seconds after the launch, and the level may be
    // decided by then.
    if (cell == kNoCell || checkWin() || m_moves < 1) return endFlight();
    m_flyButton->showReady(false);
    AudioUtils::playSound("music/propeller_fly.mp3");

    // Flyer 0 leaves at 0 and lands at 1.4 seconds; flyer 4 leaves at 0.4, flies 1.04 and lands at
    // 1.44.
    const float seconds = 1.4f - 0.09f * flyer;
    // The button sits on the layer but the flyer on the board node, which may be scaled, so the
    // point goes through window coordinates.
    const Vec2 start = m_boardNode->toLocal(toWindow(m_flyButton->position()));
    const Vec2 end = getPoint(cell);
    m_boardNode->add(FlyGauge::createPropeller("Heli2"), kFlyerZ, start)
        ->run(sequence(bezierTo(seconds, curveStart(start, cell), end + kCurveEnd, end),
                       removeSelf()));
    // The hit is a turn step beside the flight's action, so the turn waits for it. The cell is
    // marked before endFlight, which may start the clearing pass at once.
    turnStep(seconds, [this, cell] {
        markAvail(cell);
        endFlight();
    });
}

// The last flyer gives the turn back, whether it has landed or never left.
void GameKernel::endFlight() {
    // Hits of the earlier flyers only mark their cells; the one pass after the last flyer clears
    // them together.
    if (--m_flyersOut > 0) return;
    m_flyButton->restoreIcon();
    doClear(true);
}
