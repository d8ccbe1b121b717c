// Finds legal moves, and shows one to a player who hesitates.
#include "Classes/game/GameKernel.h"

namespace {

constexpr float kHintSeconds = 4;

// What a swap makes.
constexpr int kGradeNone = 0, kGradeThree = 1, kGradeSpecial = 2, kGradeColourBomb = 3;

// An empty cell may be passed in, since null counts as false. A colour bomb is not included here;
// feedsColourBomb deals with it.
bool firesByItself(const BaseBox* piece) {
    return piece && (piece->isLine() || piece->isBomb());
}

// The test has a direction, so checkSwap asks it both ways round.
bool feedsColourBomb(const BaseBox& bomb, const BaseBox& other) {
    return bomb.isColourBomb() && !other.isBoxObstacle();
}

void leanTowards(BaseBox* piece, Cell other) {
    const Vec2 way(other.col - piece->cell.col, other.row - piece->cell.row);
    // The piece moves a fifth of the way. Towards a neighbour on its right, way is (1, 0), so the
    // piece shifts by kCellSize / 5 and grows narrow (0.85) and tall (1.2).
    const Vec2 lean = way * kCellSize / 5.0f;
    const Vec2 squashed = way.x != 0 ? Vec2(0.85f, 1.2f) : Vec2(1.2f, 0.85f);
    if (!piece->isColourBomb()) piece->guangxiao();
    piece->run(
        ease(Ease::in(1.5f),
             repeat(2, sequence(together(moveBy(0.2f, lean), scaleTo(0.2f, squashed.x, squashed.y)),
                                delay(0.1f), together(moveBy(0.2f, -lean), scaleTo(0.2f, 1)),
                                delay(0.1f)))));
}

}  // namespace

void GameKernel::startHints() {
    // Unscheduling first makes a repeated call start the wait again from zero.
    unschedule(&GameKernel::showTip);
    schedule(&GameKernel::showTip, kHintSeconds);
}

void GameKernel::stopHints() {
    unschedule(&GameKernel::showTip);
    // The list is emptied as it is read, so a second call finds nothing to do. A piece that no
    // longer holds its cell's slot is not moved.
    for (BaseBox* piece : std::exchange(m_hinted, {}))
        if (m_boxes[piece->cell] == piece) piece->standAt(getPoint(piece->cell));
}

int GameKernel::checkAILv(Cell cell) {
    // -1 lies below each grade, so an empty cell can never satisfy a comparison in checkSwap.
    if (!m_boxes[cell]) return -1;
    const Match match = matchAt(cell);
    if (!match.exists()) return kGradeNone;
    // The marks are a side effect that showTipAction reads later to pulse the rest of the match.
    for (Cell matched : runsThrough(cell)) m_hintMark[matched] = true;
    matchTipSquare(cell);
    if (match.mark() == Status::BuildColourBomb) return kGradeColourBomb;
    return match.mark() == Status::Clear ? kGradeThree : kGradeSpecial;
}

void GameKernel::matchTipSquare(Cell cell) {
    for (Cell corner : squareThrough(cell)) m_hintMark[corner] = true;
}

bool GameKernel::checkSwap(BaseBox* a, BaseBox* b, int grade) {
    // Marks left by the previous pair would otherwise be shown as part of this one.
    m_hintMark.reset();
    if (firesByItself(a) || firesByItself(b)) return true;
    if (!a || !b) return false;
    if (feedsColourBomb(*a, *b) || feedsColourBomb(*b, *a)) return true;

    // The pieces trade places for real, because matchAt reads the board. The second call must come
    // before any return, or a mere search would alter the board.
    changeBoxWithBox(a, b);
    const bool matches = checkAILv(a->cell) >= grade || checkAILv(b->cell) >= grade;
    changeBoxWithBox(a, b);
    return matches;
}

bool GameKernel::checkTip(bool show, int grade) {
    for (Cell cell : cellsByRow()) {
        if (!isFree(cell)) continue;
        // Looking right and up is enough: each adjacent pair is met once, from one of its two
        // cells. checkSwap stands last in the test below, so when the search stops the marks
        // belong to the pair just found.
        for (Cell next : {cell + kRight, cell + kUp}) {
            BaseBox* piece = m_boxes[cell];
            BaseBox* neighbour = m_boxes[next];
            if (!isOnBoard(next) || isCovered(next) || !checkSwap(piece, neighbour, grade))
                continue;
            if (!show) return true;
            if (firesByItself(piece))
                showTipAction(piece, nullptr);
            else if (firesByItself(neighbour))
                showTipAction(neighbour, nullptr);
            else
                showTipAction(piece, neighbour);
            return true;
        }
    }
    return false;
}

// The second part finds a line or bomb piece that has no open neighbour to be paired with, as it
// is a move on its own.
bool GameKernel::checkCanMatch(bool show, int grade) {
    return checkTip(show, grade) || std::ranges::any_of(cellsByRow(), [this](Cell cell) {
               return isFree(cell) && firesByItself(m_boxes[cell]);
           });
}

bool GameKernel::validateBox() {
    return checkCanMatch(false, kGradeThree);
}

void GameKernel::showTip() {
    if (!m_inputOn || m_won) return;
    // Better matches are sought over the whole board before plain threes. A swap with a line, bomb
    // or colour bomb piece passes at either grade, so the first search can end on one.
    if (checkTip(true, kGradeSpecial) || checkTip(true, kGradeThree)) return;
    // Every turn ends with a move left, but a level may open without one. Once such a board has
    // had its colour bomb, the timer leaves it to the player rather than shuffle it for ever.
    if (m_movesUsed == 0 && !m_stuckBombGiven && !validateBox()) exchangeBox();
}

void GameKernel::showTipAction(BaseBox* a, BaseBox* b) {
    m_hinted = {a};
    if (!b) return a->run(repeat(2, sequence(scaleTo(0.15f, 1.1f), scaleTo(0.15f, 1))));

    m_hinted.emplace_back(b);
    // The swapped pair has its own movement, so its marks are cleared to keep the loop below from
    // animating it twice. After a colour bomb swap no marks are set, and only the pair moves.
    m_hintMark[a->cell] = m_hintMark[b->cell] = false;
    leanTowards(a, b->cell);
    leanTowards(b, a->cell);
    for (Cell cell : cellsByRow()) {
        if (!std::exchange(m_hintMark[cell], false)) continue;
        BaseBox* piece = m_hinted.emplace_back(m_boxes[cell]);
        piece->standAt(getPoint(cell));
        piece->guangxiao();
        piece->run(sequence(scaleTo(0.2f, 1.15f), delay(0.6f), scaleTo(0.2f, 1)));
    }
}
