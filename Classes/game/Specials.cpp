// The firing of one special piece. Firing only marks cells; the clear pass removes what is marked.
#include "Classes/game/GameKernel.h"
#include "Classes/game/Scores.h"
#include "Classes/game/SpecialRules.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/anim/Particles.h"

namespace {

// matchSpecial returns these as the seconds that the effect needs.
constexpr float kLineSeconds = 0.2f;
constexpr float kBombSeconds = 0.4f;
constexpr int kSweepZ = 21;
constexpr int kBlastZ = 15;
constexpr float kSweepReach = 640;

Vec2 along(Cell step, float distance) {
    return Vec2(step.col, step.row) * distance;
}

// A jelly gives way to the sweep that it stops, and springs back.
Action wobble(Cell step) {
    // The push and its reverse cancel out, so the jelly ends where it stood. The squash works
    // along the axis of the sweep.
    const Vec2 push = along(step, 15);
    const Action squash = step.col ? scaleTo(0.2f, 0.75f, 1) : scaleTo(0.2f, 1, 0.75f);
    return sequence(together(squash, moveBy(0.2f, push)), delay(0.1f),
                    together(scaleTo(0.2f, 1), moveBy(0.2f, -push)));
}

// The three moves add up to zero: 10 back, 20 forward, 10 back.
Action sway(Cell step) {
    const Vec2 way = along(step, 10);
    return sequence(moveBy(0.1f, -way), moveBy(0.1f, 2.0f * way), moveBy(0.1f, -way));
}

Action hop() {
    return sequence(jumpBy(0.1f, {0, 0}, 5), rotateTo(0.05f, -2), rotateTo(0.1f, 1),
                    rotateTo(0.05f, 0));
}

}  // namespace

void GameKernel::markAvail(Cell cell) {
    if (!isOnBoard(cell) || !isIdle(cell)) return;
    const BaseBox* piece = m_boxes[cell];
    const bool pieceStands = piece && !piece->moving;
    // An obstacle, a bubble or a box-obstacle takes the hit in place of the cell being cleared, so
    // a cell gets one mark or the other. A cell without a standing piece is still marked for
    // clearing if it has a floor.
    if (m_obstacles[cell] || m_paopaos[cell] || (pieceStands && piece->isBoxObstacle()))
        m_layerHit[cell] = LayerHit::Hit;
    else if (pieceStands || m_floors[cell])
        m_status[cell] = Status::Clear;
}

// Returns the seconds that the effect needs, or kNothingFired for an empty cell, a piece without a
// special, or a colour bomb that may not fire or has no colour.
float GameKernel::matchSpecial(Cell cell, int type, bool fireColourBombs) {
    BaseBox* piece = m_boxes[cell];
    if (!piece) return kNothingFired;

    if (piece->isBomb()) {
        // A bomb scores on both of its blasts, 400 in all.
        m_score += kSpecialScore;
        fireBomb(piece, cell);
        return kBombSeconds;
    }
    if (piece->isLine()) {
        m_score += kSpecialScore;
        // The special is cleared before the sweep, which also marks the line's own cell; the piece
        // is then an ordinary one and cannot fire again.
        if (std::exchange(piece->special, Special::None) == Special::Horizontal)
            matchRow(cell, type, true);
        else
            matchCol(cell, type, true);
        m_lineSoundGate.play(this, "music/hengshu.mp3", kSpecialSoundGap);
        return kLineSeconds;
    }
    if (!piece->isColourBomb() || !fireColourBombs) return kNothingFired;

    m_score += kSpecialScore;
    const int colour = getBoxType();
    logLine("type %d", colour);
    // Without a colour it waits for one refill. Waiting on would never let the turn end.
    if (colour < 0 && !piece->armed) {
        // The first try without a colour arms the bomb and keeps its special. If the second finds
        // none either, the special is dropped below, and the piece is no longer waited for.
        piece->willBomb();
        return kNothingFired;
    }
    piece->special = Special::None;
    return colour < 0 ? kNothingFired : matchColor(cell, colour, 0);
}

// A bomb goes off twice: the first time arms it.
void GameKernel::fireBomb(BaseBox* bomb, Cell cell) {
    matchArea(cell);
    m_bombSoundGate.play(this, "music/bomb.mp3", kSpecialSoundGap);
    showBlast(cell, kBlastZ, 1, 1.5f);
    // After the first blast the piece keeps its special, so it can fire once more. The second
    // blast finds it armed and makes it ordinary.
    if (bomb->armed)
        bomb->special = Special::None;
    else
        bomb->willBomb();
}

void GameKernel::matchArea(Cell centre) {
    // The centre's grass is read once before the loop, so grass laid during the blast has no say
    // in whether it spreads.
    const bool spreadsGrass = m_grass[centre];
    for (Cell cell : cellsByRow()) {
        if (ringDistance(cell, centre) > 1 || !isIdle(cell)) continue;
        if (spreadsGrass) setGrassBg(cell);
        markAvail(cell);
    }
}

void GameKernel::matchRow(Cell cell, int type, bool token) {
    if (token) sendLineToken(cell, type, Special::Horizontal);
    // Both sweeps start on the cell itself. Visiting it twice does no harm, because marking sets a
    // state and adds nothing up.
    sweep(cell, kLeft);
    sweep(cell, kRight);
    MapShock(Shock::Sideways);
    showSweep(cell, kRight);
}

void GameKernel::matchCol(Cell cell, int type, bool token) {
    if (token) sendLineToken(cell, type, Special::Vertical);
    sweep(cell, kDown);
    sweep(cell, kUp);
    MapShock(Shock::Upright);
    showSweep(cell, kUp);
}

// Runs to the edge or the first jelly, and carries grass on from the first cell that has some.
void GameKernel::sweep(Cell from, Cell step) {
    bool carriesGrass = false;
    // The jelly is tested before the cell is marked, so the sweep ends there without hitting it.
    // If grass first appears on the third of five cells, the third to the fifth have it afterwards
    // and the first two stay bare.
    for (Cell cell = from; isOnBoard(cell); cell = cell + step) {
        if (BaseBox* piece = m_boxes[cell]; piece && piece->isBoxObstacle(BoxKind::kJelly)) {
            piece->run(wobble(step));
            return;
        }
        markAvail(cell);
        carriesGrass |= m_grass[cell];
        if (carriesGrass) setGrassBg(cell);
    }
}

void GameKernel::sendLineToken(Cell cell, int type, Special line) {
    // The token is a new piece made for the target, so the fired piece itself stays on the board
    // for the clear pass.
    BaseBox* token = BaseBox::create(type, cell);
    token->setSpecial(line);
    setTarget(cell, TargetCode::kLines, token);
}

void GameKernel::showSweep(Cell from, Cell step) {
    auto* beam = SpinAnimation::create("hengshuxiao", "animation", Play::Once);
    // The beam stands upright by default and is turned by 90 degrees for a row.
    beam->setRotation(step.col ? 90 : 0);
    beam->setScale(m_boardScale);
    add(removeAfter(0.5f, beam), kSweepZ, screenPoint(from));
    for (float reach : {kSweepReach, -kSweepReach})
        add(Particles::once("ani/hengshuxiao/hengshuxiao.plist"), kSweepZ, screenPoint(from))
            ->run(moveBy(0.5f, along(step, reach)));
}

void GameKernel::showBlast(Cell cell, int z, float scale, float seconds) {
    joltBoard(1);
    auto* blast = SpinAnimation::create("boom", "animation1_1", Play::Once);
    m_boardNode->add(removeAfter(seconds, blast), z, getPoint(cell))->setScale(scale);
    MapShock(Shock::Hop);
}

// The steps are positions around m_boardHome, not offsets, so a jolt cut short by the next one
// leaves no drift. One jolt takes 0.2 s: 0.05 out, 0.1 across and 0.05 home.
void GameKernel::joltBoard(int times) {
    constexpr Vec2 kJolt{5, 5};
    std::vector<Action> steps;
    for (int i = 0; i < times; ++i) {
        steps.push_back(moveTo(i == 0 ? 0.05f : 0.1f, m_boardHome + kJolt));
        steps.push_back(moveTo(0.1f, m_boardHome - kJolt));
    }
    steps.push_back(moveTo(0.05f, m_boardHome));
    // An earlier jolt is stopped first, or two sequences would pull the board node at once.
    m_boardNode->stopActions();
    m_boardNode->run(sequence(std::move(steps)));
}

void GameKernel::MapShock(Shock shock) {
    // A shock that comes while another runs is dropped. Several specials firing together thus
    // shake the pieces once.
    if (std::exchange(m_shockBusy, true)) return;
    const Action shake =
        shock == Shock::Hop ? hop() : sway(shock == Shock::Sideways ? kRight : kUp);
    // The resting position is read here, before the shake starts, and restored at its end. This
    // holds only because the busy flag keeps a second shock from reading a shaken position.
    m_pieceClip->run(
        sequence(shake, placeAt(m_pieceClip->position()), call([this] { m_shockBusy = false; })));
}
