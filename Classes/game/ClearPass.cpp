// The clear pass turns the marks in `m_status` and `m_layerHit` into what happens on the board.
#include "Classes/game/GameKernel.h"
#include "Classes/game/Scores.h"
#include "Classes/game/SpecialRules.h"
#include "Classes/utils/AudioUtils.h"

namespace {

constexpr float kClearSeconds = 0.2f;
constexpr float kClearSecondsWithSlides = 0.4f;
constexpr float kBuildSeconds = 0.2f;  // more for each comet and colour bomb
constexpr float kNudgeDistance = 15;

// Meant for marks above `BuildComet`, which is what clearPiece passes on; among those, the default
// case is `BuildColourBomb`.
Special specialOf(Status mark) {
    switch (mark) {
        case Status::BuildVertical: return Special::Vertical;
        case Status::BuildHorizontal: return Special::Horizontal;
        case Status::BuildBomb: return Special::Bomb;
        default: return Special::ColourBomb;
    }
}

}  // namespace

// One pass over the board. While effects fire, it books itself again for when they end, and the
// first pass that fires nothing brings the refill. With `refill` false, such a pass books nothing,
// and the caller has to see to the rest. The flag also tells doSpecial whether colour bombs may
// fire.
void GameKernel::doClear(bool refill) {
    if (m_clearLock) return;
    const float effectSeconds = doSpecial(refill);
    hitLayers();
    // The slide must come before clearPiece, which sets the `Clear` marks it looks for back to
    // `Idle`. With a slide and one comet the refill waits 0.4 + 0.2 = 0.6 seconds.
    float clearSeconds = slideIntoBuildCells() ? kClearSecondsWithSlides : kClearSeconds;
    for (Cell cell : cellsByColumn()) clearSeconds += clearPiece(cell);

    if (effectSeconds > 0) {
        logLine("run_time : %f", effectSeconds);
        turnStep(effectSeconds, [this, refill] { doClear(refill); });
    } else if (refill) {
        logLine("delay_time : %f", clearSeconds);
        turnStep(clearSeconds, [this] { fillBox(); });
    }
}

// Returns the longest time that the fired effects need.
float GameKernel::doSpecial(bool fireColourBombs) {
    float longest = kNothingFired;
    for (Cell cell : cellsByRow()) {
        if (isGrassBoxDue(cell))
            longest = std::max(longest, fireGrassBox(cell));
        else if (isMarked(cell) && m_boxes[cell] && !m_cages[cell])
            longest = std::max(longest, matchSpecial(cell, m_boxes[cell]->type, fireColourBombs));
    }
    return longest;
}

// Floors go before cages because a cage shields its floor. If the cage broke first, a cell with a
// build mark, which clearCage leaves in place, would have its floor hit by the same blow.
void GameKernel::hitLayers() {
    for (Cell cell : cellsByColumn()) clearPaoPao(cell);
    for (Cell cell : cellsByRow()) clearObstacle(cell);
    doGrass();
    for (Cell cell : cellsByRow()) clearFloor(cell);
    for (Cell cell : cellsByRow()) clearCage(cell);
    doOrange();
    // A sugar box that was caged is passed over here, since clearCage has already turned its mark
    // to `Idle`.
    for (Cell cell : cellsByColumn())
        if (m_status[cell] == Status::Clear && m_boxes[cell] &&
            m_boxes[cell]->isTreat(TreatKind::kSugarBox))
            doSugar(cell);
}

void GameKernel::clearFloor(Cell cell) {
    if (!isMarked(cell) || m_cages[cell]) return;
    const bool spreads = m_boxes[cell] && m_boxes[cell]->isTreat(TreatKind::kSpreader);
    if (Floor* floor = m_floors[cell]) {
        const int code = TargetCode::kFloors + floor->type;
        // Jam under a spreader counts for the target but stays where it is. Any other floor has to
        // be worn down first: at level 2, the first hit leaves level 1, and the second removes it
        // and lays jam.
        if (spreads && floor->type == kJamFloor) {
            setTarget(cell, code);
            return;
        }
        floorAction(floor->type, cell);
        if (--floor->level > 0) return floor->setLevel();
        setTarget(cell, code);
        floor->run(sequence(fadeOut(0.3f), removeSelf()));
        // The slot is emptied at once, while the old picture is still fading, so that layJam can
        // fill it below.
        m_floors[cell] = nullptr;
    }
    if (spreads) layJam(cell, 0, 0.3f);
}

// Overwrites the cell's entry in `m_floors` without removing what was there, so the slot must be
// empty beforehand.
void GameKernel::layJam(Cell cell, float startScale, float seconds) {
    Floor* jam = m_floors[cell] = place(Floor::create(kJamFloor, 1), BoardZ::kFloor, cell);
    jam->setScale(startScale);
    jam->run(scaleTo(seconds, 1));
}

void GameKernel::clearCage(Cell cell) {
    Cage* cage = m_cages[cell];
    if (!cage || !isMarked(cell)) return;
    m_score += kLayerScore;
    cageAction(cage->type, cell);
    if (--cage->level > 0) {
        cage->setLevel();
    } else {
        cage->run(sequence(scaleTo(0.2f, 0), removeSelf()));
        m_cages[cell] = nullptr;
    }
    // The cage has used up the hit, so clearPiece will leave the piece inside alone. Build marks
    // stay, and the piece still becomes its special.
    if (m_status[cell] == Status::Clear) m_status[cell] = Status::Idle;
}

// The cleared pieces of a build cell's row and column gather in it. True when any does.
bool GameKernel::slideIntoBuildCells() {
    bool slid = false;
    for (Cell site : cellsByColumn()) {
        const BaseBox* built = m_boxes[site];
        if (m_status[site] <= Status::BuildComet || !built || !built->isPlain()) continue;
        for (Cell cell : cellsByColumn()) {
            BaseBox* piece = m_boxes[cell];
            if (cell.col != site.col && cell.row != site.row) continue;
            // A piece in line with two build cells goes to the one found first. The flag stays up
            // until boxAction takes it down and skips the pop.
            if (m_status[cell] != Status::Clear || m_sliding[cell]) continue;
            if (!piece || !piece->isPlain() || piece->type != built->type) continue;
            m_sliding[cell] = slid = true;
            piece->run(moveTo(0.3f, built->position()));
        }
    }
    return slid;
}

// Returns the seconds that this adds to the wait for the refill.
float GameKernel::clearPiece(Cell cell) {
    BaseBox* piece = m_boxes[cell];
    // A mark on an empty cell is dropped here, so the code below can rely on a piece being there.
    if (!piece) m_status[cell] = Status::Idle;
    if (!isMarked(cell)) return 0;
    if (piece->tag() != kSpentTag) creditPiece(*piece);

    const Status mark = m_status[cell];
    if (!piece->isPlain()) {
        // A piece that isn't plain stays in `m_boxes`; this keeps an armed bomb from counting as
        // marked in the next pass.
        if (mark == Status::Clear && piece->isBomb() && piece->armed) m_status[cell] = Status::Keep;
        return 0;
    }
    // The cell is settled before the branches below, which work from the copy in `mark`.
    m_status[cell] = Status::Idle;
    if (mark > Status::BuildComet) {
        makeCombine(cell, mark);
        return mark == Status::BuildColourBomb ? kBuildSeconds : 0;
    }

    for (Cell side : {kUp, kDown, kLeft, kRight}) dongyidong(cell + side, side);
    if (mark == Status::BuildComet) {
        dismissPiece(cell, together(fadeOut(0.2f), scaleTo(0.2f, 0)));
        // Reads the type after the dismissal, so dismissPiece must leave the piece alive beyond
        // its own call.
        buildSquare(cell, piece->type);
        return kBuildSeconds;
    }
    if (piece->tag() == kSpentTag) {
        dismissPiece(cell, delay(0.5f));
    } else {
        piece->light();
        dismissPiece(cell, sequence(scaleTo(0.1f, 1.1f), scaleTo(0.2f, 0)));
    }
    return 0;
}

void GameKernel::creditPiece(const BaseBox& piece) {
    // The first round of a turn, with `m_cascade` at 0, pays the plain score; at 2 each piece pays
    // three times as much.
    m_score += kPieceScore * (m_cascade + 1);
    setTarget(piece.cell, piece.type);
    boxAction(piece.type, piece.cell);
    if (piece.isTreat(TreatKind::kPopcorn)) setTarget(piece.cell, TargetCode::kPopcorn);
    // The sugar comes on top of the colour: a sugared piece of type 4 counts for code 4 and for 70
    // + 4 = 74.
    if (piece.sugared) setTarget(piece.cell, TargetCode::kSugar + piece.type);
}

void GameKernel::makeCombine(Cell cell, Status mark) {
    m_boxes[cell]->setSpecial(specialOf(mark));
    if (mark == Status::BuildColourBomb) m_colourBombBuilt = true;
    AudioUtils::playSound("music/build.mp3");
}

// The nudge keeps to a square of nine: pieces in rows 9 and 10 of a tall board stay still.
void GameKernel::dongyidong(Cell cell, Cell direction) {
    if (!cell.isWithin(kMaxCols, kMaxCols) || !isFree(cell)) return;
    const Vec2 away = Vec2(direction.col, direction.row) * kNudgeDistance;
    // The two moves cancel out, so the piece ends where it began.
    m_boxes[cell]->run(ease(Ease::inOut(2), sequence(moveBy(0.2f, away), moveBy(0.3f, -away))));
}

// Draws among pieces and not among colours, so a colour with more idle pieces comes up more often.
// Gives -1 when no piece qualifies, which callers must check for.
int GameKernel::getBoxType() {
    const Cells idle = cellsWhere([this](Cell cell) {
        const BaseBox* piece = m_boxes[cell];
        return isIdle(cell) && piece && piece->type >= 1 && !piece->isBoxObstacle();
    });
    const int count = static_cast<int>(idle.size());
    logLine("existSet %d", count);
    if (count == 0) return -1;
    const int index = randomBelow(count);
    logLine("existSet ii %d", index);
    logLine("existSet t %d", index);
    return m_boxes[idle[index]]->type;
}
