// What a special does when the player swaps or taps it: alone, or together with a second one.
#include "Classes/game/GameKernel.h"
#include "Classes/game/Scores.h"
#include "Classes/game/SpecialRules.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/anim/Particles.h"

namespace {

// In place of a wait: the combination runs its own passes and asks for the refill.
constexpr float kRunsItself = -1;
constexpr float kLoneWait = 0.1f;
// The sum of showMerge's moves: 0.3 s apart, 0.1 s at rest and 0.2 s to the meeting point. Change
// them together, or the blast is marked before or after the pieces meet.
constexpr float kMergeSeconds = 0.6f;
constexpr float kMergeWait = 0.8f;
constexpr float kWaveStart = 1.5f;
constexpr int kMergeZ = 10;

// Of a pair, the piece with the greater power leads.
int power(const BaseBox* piece) {
    // A missing partner counts as 0, so a tap on one piece goes through the same comparison as a
    // swap.
    if (!piece) return 0;
    return piece->isColourBomb() ? 3 : piece->isBomb() ? 2 : piece->isLine() ? 1 : 0;
}

// Both are cleared later, as plain pieces.
void useUp(BaseBox* first, BaseBox* second) {
    for (BaseBox* piece : {first, second}) {
        // Whatever depends on the old special has to be read before this call.
        piece->special = Special::None;
        piece->setZ(BoardZ::kRaised);
    }
}

Vec2 midpoint(const GameKernel& board, const BaseBox* first, const BaseBox* second) {
    return (board.getPoint(first->cell) + board.getPoint(second->cell)) / 2.0f;
}

}  // namespace

bool GameKernel::matchSuper(BaseBox* first, BaseBox* second) {
    if (!first) return false;
    // A tie leaves the first piece in the lead. With a line first and a bomb second, 2 > 1 makes
    // the bomb the leader; a null second has power 0 and can't lead.
    const bool secondLeads = power(second) > power(first);
    BaseBox* leader = secondLeads ? second : first;
    BaseBox* partner = secondLeads ? first : second;
    // A colour bomb needs a partner, since it takes the colour to clear from it.
    if (power(leader) == 0 || (leader->isColourBomb() && !partner)) return false;

    UpdataFlyTool(leader->isColourBomb() ? 2 : 1, leader);
    if (partner && partner->isBoxObstacle()) return false;
    if (!leader->isColourBomb() && power(partner) == 0) {
        fireAlone(leader);
        return true;
    }

    // Both pieces exist from here on: a colour bomb without a partner has returned, and a line or
    // bomb without one went to fireAlone. Grass under either cell counts for both, so
    // markAreaAndCol finds it at its centre, the first piece's cell, even when only the second
    // piece stood on grass.
    if (m_grass[first->cell] || m_grass[second->cell])
        m_grass[first->cell] = m_grass[second->cell] = true;
    // The default for the branches below. Pairs with a line but no colour bomb replace it with
    // kMergeWait, and a colour bomb with a plain piece takes the wait that matchColor returns.
    m_specialWait = kRunsItself;
    if (!leader->isColourBomb()) {
        combineBlasts(first, second);
    } else if (partner->isColourBomb()) {
        combineColourBombs(first, second);
    } else if (partner->isBomb()) {
        markColorAndArea(leader->cell, partner->type);
    } else if (partner->isLine()) {
        markColorAndCol(leader->cell, partner->type);
    } else {
        if (secondLeads) m_score += kSpecialScore;
        leader->special = Special::None;
        m_specialWait = matchColor(leader->cell, partner->type, partner->kind);
    }
    return true;
}

void GameKernel::fireAlone(BaseBox* special) {
    special->setZ(BoardZ::kRaised);
    m_specialWait = kLoneWait;
    if (special->isLine()) {
        m_status[special->cell] = Status::Clear;
        matchSpecial(special->cell, special->type, true);
        return;
    }
    // The burst marks the bomb too, so the clear pass sets it off as any other.
    m_score += kSpecialScore;
    matchArea(special->cell);
    m_bombSoundGate.play(this, "music/bomb.mp3", kSpecialSoundGap);
}

// Any two of lines and bombs.
void GameKernel::combineBlasts(BaseBox* first, BaseBox* second) {
    // The centre is the first piece's cell, even if the second one leads. It is copied because the
    // steps run later and must not rely on the piece still being there.
    const Cell centre = first->cell;
    m_score += 2 * kSpecialScore;
    if (first->isBomb() && second->isBomb()) {
        showMerge(first, second, midpoint(*this, first, second));
        // markAreaAndArea adds a fuse of 0.2 s, so the first hit comes at 0.7 s, just after the
        // pieces meet at 0.6 s. The wait stays kRunsItself, because that method asks for the
        // refill.
        turnStep(0.5f, [this, centre] { markAreaAndArea(centre); });
        return;
    }

    // It has to outlast kMergeSeconds: the rows and columns are marked at 0.6 s, which leaves 0.2
    // s before the wait of 0.8 s is over.
    m_specialWait = kMergeWait;
    if (first->isLine() && second->isLine()) {
        // Two lines send one token each way, whatever directions they had themselves.
        sendLineToken(second->cell, second->type, Special::Horizontal);
        sendLineToken(first->cell, first->type, Special::Vertical);
        showMerge(first, second, getPoint(centre));
        turnStep(kMergeSeconds, [this, centre] { markColAndCol(centre); });
    } else {
        const BaseBox* line = first->isLine() ? first : second;
        // The token must be sent before showMerge, whose useUp wipes the line's special.
        sendLineToken(line->cell, line->type, line->special);
        showMerge(first, second, midpoint(*this, first, second));
        turnStep(kMergeSeconds, [this, centre] { markAreaAndCol(centre); });
    }
}

// The two draw apart with lightning between them, and then rush together.
void GameKernel::showMerge(BaseBox* first, BaseBox* second, Vec2 meeting) {
    const Vec2 middle = midpoint(*this, first, second);
    const bool sideBySide = first->cell.row == second->cell.row;
    // Worked out before useUp, after which neither piece is a line any more.
    const bool secondRushes = sideBySide && first->isLine() && second->isLine();
    useUp(first, second);

    auto* lightning = SpinAnimation::create("hetishandian", "animation", Play::Once);
    m_boardNode->add(lightning, kMergeZ, middle)->setRotation(sideBySide ? 90 : 0);
    lightning->run(sequence(delay(kMergeSeconds), fadeOut(0.2f), removeSelf()));

    for (BaseBox* piece : {first, second}) {
        // Neighbours lie half a cell from the middle, so the factor turns that offset into exactly
        // 20 points, whatever the cell size.
        const Vec2 apart = (getPoint(piece->cell) - middle) * (20 / (kCellSize / 2));
        const Ease rush = piece == second && secondRushes ? Ease::in(2) : Ease::linear;
        piece->run(ease(Ease::in(2),
                        sequence(together(moveBy(0.3f, apart), scaleTo(0.3f, 1.25f)), delay(0.1f),
                                 ease(rush, moveTo(0.2f, meeting)), fadeOut(0.1f))));
    }
}

void GameKernel::combineColourBombs(BaseBox* first, BaseBox* second) {
    // Besides making them plain, this lets the wave take these two as well: shakeAll passes over
    // every piece that is still a colour bomb.
    useUp(first, second);
    for (BaseBox* piece : {first, second}) piece->run(fadeOut(0.1f));
    joltBoard(2);
    AudioUtils::playSound("music/game_rainbow_double.mp3");

    auto* whirl = SpinAnimation::create("colorcolor", "animation", Play::Once);
    m_boardNode->add(removeAfter(2 * kWaveStart, whirl), kMergeZ,
                     midpoint(*this, first, second) - Vec2(0, 10));
    m_boardNode->add(Particles::once("ani/colorcolor/particle_1.plist"), kMergeZ + 1,
                     getPoint({3, 3}));
    // The wave starts at 1.5 s, halfway through the 3 s that the whirl stays on the board.
    turnStep(kWaveStart, [this, centre = first->cell] { shakeAll(centre); });
}

void GameKernel::markColAndCol(Cell cell) {
    matchRow(cell, 0, false);
    matchCol(cell, 0, false);
    m_lineSoundGate.play(this, "music/hengshu2.mp3", kSpecialSoundGap);
}

// Three rows and three columns.
void GameKernel::markAreaAndCol(Cell centre) {
    AudioUtils::playSound("music/matchbonus1.mp3");
    const bool spreadsGrass = m_grass[centre];
    for (Cell across : {kUp, kRight}) {
        // Steps along kUp give three rows, steps along kRight three columns. At the edge the start
        // that falls outside is skipped, so a centre in a corner clears two rows and two columns.
        for (Cell start : {centre - across, centre, centre + across}) {
            if (!isOnBoard(start)) continue;
            if (spreadsGrass) setGrassBg(start);
            if (across == kUp)
                matchRow(start, 0, false);
            else
                matchCol(start, 0, false);
        }
    }
}

// Five by five cells, ring after ring. A colour bomb in them is only armed.
void GameKernel::markAreaAndArea(Cell centre) {
    constexpr float kFuse = 0.2f;
    AudioUtils::playSound("music/bigbomb.mp3");
    // The least value, for when no cell is hit: the refill still has to be asked for, or the turn
    // would stop here.
    float last = 0.1f;
    for (Cell cell : cellsByRow()) {
        const int ring = ringDistance(cell, centre);
        if (ring > 2 || !isIdle(cell)) continue;
        if (BaseBox* piece = m_boxes[cell]; piece && piece->isColourBomb()) {
            piece->willBomb();
            continue;
        }
        // Rings 0, 1 and 2 are hit after 0.2, 0.35 and 0.5 s. With a cell of ring 2 among them,
        // the refill follows at 0.9 s.
        const float seconds = kFuse + 0.15f * ring;
        hitLater(seconds, cell);
        last = std::max(last, seconds);
    }
    after(kFuse, [this, centre] { showBlast(centre, BoardZ::kEffect, 1.5f, 1); });
    turnStep(last + 0.4f, [this] { fillBox(); });
}

// A wave over the whole board, which only colour bombs survive.
void GameKernel::shakeAll(Cell centre) {
    constexpr float kRingSeconds = 0.1f;
    float last = kRingSeconds;
    for (Cell cell : cellsByRow()) {
        // An empty cell is hit too; only a colour bomb is passed over.
        if (m_boxes[cell] && m_boxes[cell]->isColourBomb()) continue;
        // The centre is hit with no delay and ring 5 after 0.5 s, which puts the refill at 0.6 s.
        // It must come after the last ring, so `last` keeps the longest delay.
        const float seconds = kRingSeconds * ringDistance(cell, centre);
        hitLater(seconds, cell);
        last = std::max(last, seconds);
    }
    turnStep(last + kRingSeconds, [this] { fillBox(); });
}

// Each cell is marked only when its own time comes and is cleared in the same step, which makes
// the rings go one after another instead of all in the first clear pass.
void GameKernel::hitLater(float seconds, Cell cell) {
    turnStep(seconds, [this, cell] {
        markAvail(cell);
        doClear(false);
    });
}
