// From the player's finger to a move: selecting, swapping and tapping.
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"

namespace {

constexpr int kSlideToSwap = 5;  // a longer slide swaps
constexpr float kSwapSeconds = 0.2f;
constexpr const char* kTouchSound = "music/ElementFall.mp3";
constexpr const char* kSwapSound = "music/swap.mp3";

// The two 0.1 s scalings add up to kSwapSeconds, so the piece is back at its normal size just as
// it arrives.
void slideTo(BaseBox* piece, Vec2 point, Ease curve) {
    piece->run(ease(curve, together(moveTo(kSwapSeconds, point),
                                    sequence(scaleTo(0.1f, 1.25f), scaleTo(0.1f, 1)))));
}

// The larger part of the slide decides, and a tie counts as vertical: (6, -6) gives kDown, (7, -6)
// gives kRight.
Cell directionOf(int dx, int dy) {
    if (std::abs(dx) > std::abs(dy)) return dx < 0 ? kLeft : kRight;
    return dy > 0 ? kUp : kDown;
}

void addSwapShadow(GameKernel& board, const BaseBox& dragged, Cell other) {
    if (!dragged.isColour()) return;
    Sprite* shadow = Sprite::create(format("box/yingzi%d.png", dragged.type));
    board.m_boardNode->add(shadow, 3, board.centreOf({dragged.cell, other}));
    shadow->setOpacity(0);
    shadow->run(sequence(fadeIn(0.2f), delay(0.2f), fadeOut(0.2f), removeSelf()));
}

}  // namespace

void GameKernel::initListen() {
    listenToTouches({.began = [this](const Touch& touch) { return onTouchesBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchesMoved(touch); },
                     .ended = [this](const Touch& touch) { onTouchesEnded(touch); },
                     .swallows = false});
}

// Keeps touches on the board from reaching anything behind it.
void GameKernel::addTouchListen() {
    if (!m_mascot) return;
    m_mascot->listenToTouches({.began = [this](const Touch&) { return m_inputOn && !m_won; }});
}

bool GameKernel::onTouchesBegan(const Touch& touch) {
    if (!m_inputOn) return false;
    m_touchStart = m_boardNode->toLocal(touch.position);
    // Disarmed until select finds a free piece under the finger, so the moved and ended handlers
    // ignore a touch that began anywhere else. After a win the touch is still accepted but selects
    // nothing.
    m_touchArmed = false;
    if (m_won) return true;
    // A tool that hits something uses up the touch. If it hits nothing, the touch goes on as an
    // ordinary selection.
    if (m_selectedTool != Tool::kNone && touchWithTool(m_touchStart)) return false;
    select(m_touchStart);
    return true;
}

// False when the touch is on nothing.
bool GameKernel::touchWithTool(Vec2 point) {
    for (Cell cell : cellsByColumn()) {
        const BaseBox* piece = m_boxes[cell];
        const Obstacle* obstacle = m_obstacles[cell];
        const bool onPiece = piece && piece->getBoxRect().contains(point);
        if (!onPiece && !(obstacle && obstacle->getBoxRect().contains(point))) continue;
        // The windmill works only on a piece that is no box obstacle. On anything else the touch
        // is still used up, but the tool is neither used nor put away.
        if (m_selectedTool != Tool::kWindmill || (onPiece && !piece->isBoxObstacle())) {
            m_inputOn = false;
            useTool(cell);
            toolOver();
        }
        return true;
    }
    return false;
}

// One walk raises the touched piece and puts any other piece that is off its resting depth back,
// which undoes an earlier selection. Cages are tested separately, so a caged cell answers with a
// click even when its piece cannot be selected.
void GameKernel::select(Vec2 point) {
    for (Cell cell : cellsByColumn()) {
        BaseBox* piece = m_boxes[cell];
        if (isFree(cell) && piece->getBoxRect().contains(point)) {
            AudioUtils::playSound(kTouchSound);
            m_touchArmed = true;
            m_selCell = cell;
            piece->setZ(BoardZ::kRaised);
            piece->click();
        } else if (piece && piece->z() != piece->restingZ()) {
            piece->setZ(piece->restingZ());
        }
        if (Cage* cage = m_cages[cell]; cage && cage->getBoxRect().contains(point)) {
            cage->click();
            AudioUtils::playSound(kTouchSound);
        }
    }
}

void GameKernel::onTouchesMoved(const Touch& touch) {
    if (!m_inputOn || !m_touchArmed || m_won || !isFree(m_selCell)) return;
    const Vec2 slide = m_boardNode->toLocal(touch.position) - m_touchStart;
    // The cast drops the fraction, so a slide of 5.9 counts as 5 and does not swap; it takes a
    // full 6.
    const int dx = static_cast<int>(slide.x);
    const int dy = static_cast<int>(slide.y);
    if (std::max(std::abs(dx), std::abs(dy)) <= kSlideToSwap) return;
    const Cell target = m_selCell + directionOf(dx, dy);
    if (!isOnBoard(target) || !isFree(target)) return;
    m_swapCell = target;
    // An accepted swap disarms the touch, so further moves of the same finger do nothing. One
    // refused by the guide leaves it armed, and the finger may try another direction.
    swapCenter(m_boxes[m_selCell], m_boxes[m_swapCell]);
}

// A touch that is still armed here never became a swap, so it counts as a tap on the selected
// piece.
void GameKernel::onTouchesEnded(const Touch&) {
    if (!m_inputOn || !m_touchArmed || m_won) return;
    if (isFree(m_selCell)) {
        swapCenter(m_boxes[m_selCell]);
        toolOver();
    }
    m_selCell = m_swapCell = kNoCell;
}

void GameKernel::swapCenter(BaseBox* dragged, BaseBox* other) {
    // A refused slide asks again with every move of the finger.
    m_swapSoundGate.play(this, kSwapSound, kSwapSeconds);
    if (!guideAllows(dragged->cell) || !guideAllows(other->cell)) return;

    m_inputOn = false;
    m_touchArmed = false;
    stopHints();
    addSwapShadow(*this, *dragged, other->cell);
    slidePast(dragged, other, Ease::out(2));
    // By now slidePast has exchanged the cells, so standAt sets both pieces exactly on their new
    // places before the swap is judged.
    turnStep(kSwapSeconds, [this, dragged = Ptr(dragged), other = Ptr(other)] {
        for (BaseBox* piece : {dragged.get(), other.get()}) piece->standAt(getPoint(piece->cell));
        judgeSwap(dragged, other);
    });
}

// Both pieces are first set on their present cells, then trade cells, then slide to the new ones.
// Calling it a second time with the same pair therefore takes the swap back, as judgeSwap does.
void GameKernel::slidePast(BaseBox* a, BaseBox* b, Ease curve) {
    for (BaseBox* piece : {a, b}) piece->standAt(getPoint(piece->cell));
    changeBoxWithBox(a, b);
    for (BaseBox* piece : {a, b}) slideTo(piece, getPoint(piece->cell), curve);
}

void GameKernel::judgeSwap(BaseBox* dragged, BaseBox* other) {
    endGuideOverlay();
    // Special combinations are tried first, as they need no ordinary match.
    if (matchSuper(dragged, other)) return spendSpecialMove();

    // With false the match is only tested; the calls with true below act on it. A swap that
    // matches nothing slides back and costs no move, since spendMove comes after this test.
    if (!matchItem(dragged->cell, false) && !matchItem(other->cell, false)) {
        slidePast(dragged, other, Ease::in(2));
        turnStep(kSwapSeconds, [this, dragged = Ptr(dragged)] {
            dragged->setZ(dragged->restingZ());
            askFor(TurnPhase::Input);
        });
        return;
    }
    spendMove();
    // Both ends are matched in full, because the test above stops at the first success and may
    // never have looked at the second piece.
    matchItem(dragged->cell, true);
    matchItem(other->cell, true);
    markObstacle();
    playClearSound(kSwapSoundGap);
    doClear(true);
}

void GameKernel::swapCenter(BaseBox* tapped) {
    AudioUtils::playSound(kSwapSound);
    if (!guideAllows(tapped->cell)) return;
    endGuideOverlay();
    // Tapping a piece that is not special ends here, with no move spent and input still on.
    if (!matchSuper(tapped, nullptr)) return;
    m_inputOn = false;
    spendSpecialMove();
}

// Keeps m_boxes[piece->cell] == piece for both. The board entries must be swapped first, while the
// cell fields still name the old places.
void GameKernel::changeBoxWithBox(BaseBox* a, BaseBox* b) {
    std::swap(m_boxes[a->cell], m_boxes[b->cell]);
    std::swap(a->cell, b->cell);
}

void GameKernel::spendMove() {
    ++m_movesUsed;
    setMove(--m_moves);
    // These flags hold for one move, so every spent move has to clear them.
    m_dyeDone = m_sugarBgDone = m_bubbleGenDone = false;
    m_boardMoveDue = true;
    m_noGrowHit = m_grow;
}

// Without a wait, the combination runs its own passes.
void GameKernel::spendSpecialMove() {
    spendMove();
    // The exchange takes the wait and resets it to 0, so it cannot carry over into the next
    // special move.
    if (m_specialWait > 0) turnStep(std::exchange(m_specialWait, 0), [this] { doClear(true); });
}

void GameKernel::setMove(int moves) {
    if (m_movesLabel) m_movesLabel->setNumber(moves);
    if (!m_won) hasVideo(moves);
}
