// Finds runs and squares, marks their cells, and decides which special is built where.
#include "Classes/game/GameKernel.h"

namespace {

constexpr int kRun = 3;
constexpr int kLineRun = 4;
constexpr int kColourBombRun = 5;

// The other three cells of each 2 x 2 block that holds a cell, in the order they are tried.
constexpr std::array<std::array<Cell, 3>, 4> kBlocks{{
    {kDown, kLeft, kDown + kLeft},
    {kDown, kRight, kDown + kRight},
    {kUp, kLeft, kUp + kLeft},
    {kUp, kRight, kUp + kRight},
}};

// Visits the cells on both sides of `start` for as long as they belong.
template <class Belongs, class Visit>
void walkBothWays(Cell start, Cell axis, Belongs belongs, Visit visit) {
    for (Cell way : {axis * -1, axis})
        for (Cell cell = start + way; belongs(cell); cell = cell + way) visit(cell);
}

void markIfIdle(GameKernel& board, Cell cell) {
    if (board.isIdle(cell)) board.m_status[cell] = Status::Clear;
}

// Compares type alone, where checkSame also wants the same kind, no bubble and a piece that isn't
// moving. The board test comes before the grid is read.
bool holdsType(const GameKernel& board, Cell cell, int type) {
    return board.isOnBoard(cell) && board.m_boxes[cell] && board.m_boxes[cell]->type == type;
}

// The walk doesn't visit `start` itself, so buildEff looks at that cell's own status first. The
// enum's order matters here: the build marks lie above Clear.
bool runHoldsBuildMark(const GameKernel& board, Cell start, Cell axis) {
    const int type = board.m_boxes[start]->type;
    bool found = false;
    walkBothWays(
        start, axis,
        [&](Cell cell) { return holdsType(board, cell, type) && !board.m_paopaos[cell]; },
        [&](Cell cell) { found |= board.m_status[cell] > Status::Clear; });
    return found;
}

}  // namespace

bool Match::exists() const {
    return across >= kRun || upright >= kRun || square;
}

// The order of the tests decides. Five across with three upright gives a colour bomb, four across
// with three upright a bomb, and only a four without a crossing run reaches the line specials. A
// square counts last, so with a run of three it still gives a comet.
Status Match::mark() const {
    if (across >= kColourBombRun || upright >= kColourBombRun) return Status::BuildColourBomb;
    if (across >= kRun && upright >= kRun) return Status::BuildBomb;
    if (across == kLineRun) return Status::BuildVertical;
    if (upright == kLineRun) return Status::BuildHorizontal;
    return square ? Status::BuildComet : Status::Clear;
}

bool GameKernel::checkSame(Cell cell, int type, int kind) const {
    if (!holdsType(*this, cell, type)) return false;
    return m_boxes[cell]->kind == kind && !m_boxes[cell]->moving && !m_paopaos[cell];
}

// The length includes `start`, though `visit` gets only the other cells: two like pieces on one
// side and one on the other give 4. Whether `start` is itself moving or under a bubble is left to
// the callers.
template <class Visit>
int GameKernel::walkRun(Cell start, Cell axis, Visit visit) const {
    const BaseBox* piece = m_boxes[start];
    if (!piece || piece->type < 0 || piece->isBoxObstacle()) return 0;
    int length = 1;
    walkBothWays(
        start, axis, [&](Cell cell) { return checkSame(cell, piece->type, piece->kind); },
        [&](Cell cell) { ++length, visit(cell); });
    return length;
}

// Holds `start` even where walkRun returns 0, so test the length before taking the cells for a
// run.
GameKernel::Cells GameKernel::runThrough(Cell start, Cell axis) const {
    Cells run{start};
    walkRun(start, axis, [&](Cell cell) { run.push_back(cell); });
    return run;
}

GameKernel::Cells GameKernel::squareThrough(Cell start) const {
    const BaseBox* piece = m_boxes[start];
    if (!piece || piece->isBoxObstacle()) return {};
    const auto belongs = [&](Cell step) {
        return checkSame(start + step, piece->type, piece->kind);
    };
    for (const auto& block : kBlocks)
        if (std::ranges::all_of(block, belongs))
            return {start, start + block[0], start + block[1], start + block[2]};
    return {};
}

// With `mark`, the cell's own status is left to the caller. Marking and grassX go ahead at any
// length, which is why markRuns tests for three first.
int GameKernel::matchX(Cell cell, bool mark) {
    const int length = walkRun(cell, kRight, [&](Cell other) {
        if (mark) markIfIdle(*this, other);
    });
    if (mark) grassX(cell);
    return length;
}

int GameKernel::matchY(Cell cell, bool mark) {
    const int length = walkRun(cell, kUp, [&](Cell other) {
        if (mark) markIfIdle(*this, other);
    });
    if (mark) grassY(cell);
    return length;
}

bool GameKernel::matchSquare(Cell cell, bool mark) {
    const Cells square = squareThrough(cell);
    if (square.empty() || !mark) return !square.empty();
    for (Cell other : square)
        if (other != cell) markIfIdle(*this, other);
    matchSquareGrass(cell);
    return true;
}

Match GameKernel::matchAt(Cell cell) {
    return {matchX(cell, false), matchY(cell, false), matchSquare(cell, false)};
}

// The cell is listed twice where two runs cross in it; worthOfMatch removes such repeats.
GameKernel::Cells GameKernel::runsThrough(Cell cell) {
    const Match match = matchAt(cell);
    Cells cells;
    if (match.across >= kRun) std::ranges::copy(runThrough(cell, kRight), back_inserter(cells));
    if (match.upright >= kRun) std::ranges::copy(runThrough(cell, kUp), back_inserter(cells));
    return cells;
}

void GameKernel::markRuns(Cell cell, const Match& match) {
    if (match.across >= kRun) matchX(cell, true);
    if (match.upright >= kRun) matchY(cell, true);
}

bool GameKernel::matchItem(Cell cell, bool mark) {
    const BaseBox* piece = m_boxes[cell];
    if (!piece || piece->moving || m_paopaos[cell]) return false;
    const Match match = matchAt(cell);
    if (!match.exists() || !mark) return match.exists();

    markRuns(cell, match);
    matchSquare(cell, true);
    // Written whatever status the cell held. A treat is cleared and not turned into a special.
    m_status[cell] = piece->type == PieceType::kTreat ? Status::Clear : match.mark();
    return true;
}

bool GameKernel::matchAuto(Cell cell, bool mark) {
    const BaseBox* piece = m_boxes[cell];
    if (!piece || m_paopaos[cell]) return false;
    const Match match = matchAt(cell);
    // An armed piece goes off without a match too; its mark then comes out as Clear.
    const bool goesOff = match.exists() || piece->armed;
    if (!goesOff || !mark) return goesOff;

    markRuns(cell, match);
    matchSquareGrass(cell);
    const Status built = piece->type == PieceType::kTreat ? Status::Clear : match.mark();
    // Relies on BuildComet being the lowest build mark, so that lines, bombs and colour bombs go
    // to buildEff. In a lone square the first cell scanned takes the comet, and the later ones,
    // finding a marked cell in their block, are just cleared.
    if (built > Status::BuildComet)
        buildEff(cell, match);
    else
        m_status[cell] =
            built == Status::BuildComet && matchAutoSquare(cell) ? Status::Clear : built;
    return true;
}

// The scan meets a run at its left or bottom end, and the mark goes a little way into it.
void GameKernel::buildEff(Cell cell, const Match& match) {
    if (m_status[cell] > Status::Clear) return;
    // Set before the early returns below, so a cell whose run already holds a build mark is still
    // cleared.
    m_status[cell] = Status::Clear;

    const Status mark = match.mark();
    if (mark == Status::BuildBomb) {
        if (!runHoldsBuildMark(*this, cell, kRight) && !runHoldsBuildMark(*this, cell, kUp))
            m_status[cell] = mark;
        return;
    }
    const bool across = mark == Status::BuildVertical || match.across >= kColourBombRun;
    const Cell axis = across ? kRight : kUp;
    if (runHoldsBuildMark(*this, cell, axis)) return;
    // A run that lost its mark to a crossing one is met further along, and may end before that.
    const Cell site = cell + axis * (mark == Status::BuildVertical ? 1 : 2);
    const Cells run = runThrough(cell, axis);
    // Four across, met at column 2, builds at column 3, and five across at column 4. Four upright,
    // met at row 2, builds at row 4.
    m_status[std::ranges::count(run, site) ? site : cell] = mark;
}

// isMarked is asked only about blocks found whole, so it sees no cell off the board. Unlike
// squareThrough, this goes on to the next block when a whole one holds no mark.
bool GameKernel::matchAutoSquare(Cell cell) const {
    const int type = m_boxes[cell]->type;
    return std::ranges::any_of(kBlocks, [&](const auto& block) {
        return std::ranges::all_of(block,
                                   [&](Cell to) { return holdsType(*this, cell + to, type); }) &&
               std::ranges::any_of(block, [&](Cell to) { return isMarked(cell + to); });
    });
}

// Without `mark` it stops at the first cell that would go off. With it, the scan runs to the end
// and returns false even if marks were set.
bool GameKernel::matchAll(bool mark) {
    for (Cell cell : cellsByColumn())
        if (matchAuto(cell, mark) && !mark) return true;
    return false;
}
