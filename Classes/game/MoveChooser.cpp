/*
 * Scores taps and swaps of neighbouring cells and returns the legal one with the highest score.
 * best hands pairs of cells to worthOf, which makes a swap in the board's own model, prices what
 * it would clear, set off or build, and swaps back. Prices start in want, which turns a target's
 * remaining amount into a number, and add up through floors, grass, blockers and pieces to whole
 * matches and blasts. The bonuses in m_stir are worked out once, in the constructor, and don't
 * follow later changes to the board.
 */
#include "Classes/game/MoveChooser.h"

#include <numeric>

namespace {

// Worths, against about ten for one item of a target.
constexpr float kTargetWorth = 10;
constexpr float kPieceWorth = 0.5f;
constexpr float kBlockerWorth = 2;  // of one that is merely in the way
constexpr float kGrowerWorth = 5;
constexpr float kEggWorth = 4;
constexpr float kLineWorth = 12, kCometWorth = 11, kBombWorth = 18, kColourBombWorth = 35;
constexpr float kKeptShare = 0.6f;  // of its building worth, a special that is saved for later
constexpr float kStirWorth = 1.5f;
// With nine rows, row 2 gains 0.35 and row 6 gains 0.15, so of two otherwise equal pieces the one
// in the lower row counts for more.
constexpr float kLowRowWorth = 0.05f;

// Both line directions give BuildVertical, which is enough because worthOfBuilding prices the two
// alike. Callers rule out plain pieces first, as one would be taken for a colour bomb.
Status buildMarkOf(const BaseBox& special) {
    if (special.isLine()) return Status::BuildVertical;
    return special.isBomb() ? Status::BuildBomb : Status::BuildColourBomb;
}

// std::unique drops only neighbouring repeats, hence the sort. Without this, a cell where two runs
// cross would be paid for twice.
void sortOutRepeats(GameKernel::Cells& cells) {
    std::ranges::sort(cells, {}, [](Cell cell) { return std::pair(cell.col, cell.row); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

template <class Worth>
float total(const GameKernel::Cells& cells, Worth worth) {
    // The start value sets the type of the sum: a plain 0 would make it an int and cut off
    // fractions.
    return std::transform_reduce(cells.begin(), cells.end(), 0.0f, std::plus(), worth);
}

}  // namespace

MoveChooser::MoveChooser(GameKernel& board) : m_board(board) {
    // An unfinished target is worth more than 7 in want, while an obstacle merely in the way gets
    // 2, so a bar of 5 tells them apart. A growing obstacle passes it without being a target, at 5
    // + 2.
    const GameKernel::Cells wanted = board.cellsWhere(
        [this](Cell cell) { return worthOfFloor(cell) + worthOfBlocker(cell) > kTargetWorth / 2; });
    for (Cell cell : board.cellsByRow()) {
        // A wanted cell at column 4, row 5 gives the bonus to columns 3 to 5, from row 6
        // downwards.
        const bool stirs = std::ranges::any_of(wanted, [cell](Cell other) {
            return std::abs(other.col - cell.col) <= 1 && cell.row <= other.row + 1;
        });
        m_stir[cell] = (stirs ? kStirWorth : 0) + kLowRowWorth * float(board.m_rows - cell.row);
    }
}

std::optional<Move> MoveChooser::best() {
    std::optional<Move> best;
    float bestWorth = 0;
    for (Cell cell : m_board.cellsByRow()) {
        // Right and up are enough to try each neighbouring pair once; the cell paired with itself
        // stands for a tap.
        for (Cell to : {cell, cell + kRight, cell + kUp}) {
            const std::optional<float> worth = worthOf({cell, to});
            // The first legal move is taken even if its worth is below zero, which a spent special
            // can cause. Of equals, the earliest stays.
            if (!worth || (best && *worth <= bestWorth)) continue;
            best = {cell, to};
            bestWorth = *worth;
        }
    }
    return best;
}

std::optional<float> MoveChooser::worthOf(Move move) {
    for (Cell cell : {move.from, move.to})
        if (!m_board.isOnBoard(cell) || !m_board.isFree(cell) || !m_board.guideAllows(cell))
            return std::nullopt;
    BaseBox* dragged = m_board.m_boxes[move.from];
    BaseBox* other = m_board.m_boxes[move.to];
    if (dragged == other) {
        // A guide asks for a swap.
        if (m_board.m_guideOn || !(dragged->isLine() || dragged->isBomb())) return std::nullopt;
        // With no target for lines, a line special must bring in more than 0.6 * 12 = 7.2 for its
        // tap to score above zero.
        return worthOfFiring(*dragged) - kKeptShare * worthOfBuilding(buildMarkOf(*dragged));
    }
    // The same call again undoes the swap, so nothing between the two may return early, or the
    // board would stay changed.
    m_board.changeBoxWithBox(dragged, other);
    const std::optional<float> worth = worthOfSwapped(*dragged, *other);
    m_board.changeBoxWithBox(dragged, other);
    return worth;
}

std::optional<float> MoveChooser::worthOfSwapped(const BaseBox& dragged, const BaseBox& other) {
    const bool special = !dragged.isPlain() || !other.isPlain();
    // Such a swap is legal without any match. Each special used up is charged at kKeptShare of its
    // building worth.
    if (special && !dragged.isBoxObstacle() && !other.isBoxObstacle()) {
        float worth = worthOfCombination(dragged, other);
        for (const BaseBox* spent : {&dragged, &other})
            if (!spent->isPlain()) worth -= kKeptShare * worthOfBuilding(buildMarkOf(*spent));
        return worth;
    }
    if (!m_board.matchItem(dragged.cell, false) && !m_board.matchItem(other.cell, false))
        return std::nullopt;
    return worthOfMatch(dragged.cell) + worthOfMatch(other.cell);
}

float MoveChooser::worthOfMatch(Cell cell) {
    GameKernel::Cells cells = m_board.runsThrough(cell);
    std::ranges::copy(m_board.squareThrough(cell), back_inserter(cells));
    if (cells.empty()) return 0;
    sortOutRepeats(cells);
    // One matched cell with grass is enough for all the others without it to count as gaining
    // some.
    const bool spreadsGrass =
        std::ranges::any_of(cells, [&](Cell c) { return m_board.m_grass[c]; });
    float worth = worthOfNeighbours(cells) + total(cells, [&](Cell matched) {
                      const BaseBox& piece = *m_board.m_boxes[matched];
                      const bool fires = !piece.isPlain() && !m_board.m_cages[matched];
                      return worthOfClearing(matched) + (spreadsGrass ? worthOfGrass(matched) : 0) +
                             (fires ? worthOfFiring(piece) : 0);
                  });
    if (m_board.m_boxes[cell]->isColour()) worth += worthOfBuilding(m_board.matchAt(cell).mark());
    return worth;
}

float MoveChooser::worthOfCombination(const BaseBox& dragged, const BaseBox& other) const {
    // Relies on the order of Special: plain lowest, then lines, bombs and colour bombs. Past the
    // next test both pieces are special.
    const auto& [weaker, stronger] =
        std::minmax(dragged, other, [](auto& a, auto& b) { return a.special < b.special; });
    if (weaker.isPlain())
        return stronger.isColourBomb() ? worthOfColour(weaker) : worthOfFiring(stronger);

    const Cell centre = dragged.cell;
    if (stronger.isColourBomb()) return worthOfBlast(centre, [](Cell) { return true; });
    if (weaker.isBomb())
        return worthOfBlast(centre, [](Cell to) { return ringDistance(to, {}) <= 2; });
    // Two lines clear the centre's row and column; a line with a bomb clears three of each. The
    // offset (5, 1) has a minimum of 1, so only the second pair reaches it.
    const int spread = stronger.isBomb() ? 1 : 0;
    return want(TargetCode::kLines) * (stronger.isLine() ? 2 : 1) +
           worthOfBlast(centre, [spread](Cell to) {
               return std::min(std::abs(to.col), std::abs(to.row)) <= spread;
           });
}

float MoveChooser::worthOfColour(const BaseBox& sample) const {
    const GameKernel::Cells cells = m_board.cellsWhere(
        [&](Cell cell) { return m_board.checkSame(cell, sample.type, sample.kind); });
    return worthOfNeighbours(cells) +
           total(cells, [this](Cell cell) { return worthOfClearing(cell); });
}

float MoveChooser::worthOfFiring(const BaseBox& special) const {
    // A bomb goes off again after the refill.
    if (special.isBomb())
        return 1.7f * worthOfBlast(special.cell, [](Cell to) { return ringDistance(to, {}) <= 1; });
    if (!special.isLine()) return kColourBombWorth;
    const bool across = special.special == Special::Horizontal;
    return want(TargetCode::kLines) + worthOfBlast(special.cell, [across](Cell to) {
               return (across ? to.row : to.col) == 0;
           });
}

// `reaches` is asked about offsets from the centre.
template <class Reaches>
float MoveChooser::worthOfBlast(Cell centre, Reaches reaches) const {
    // Here the centre alone decides whether grass spreads, not any cell reached.
    const bool spreadsGrass = m_board.m_grass[centre];
    return total(m_board.cellsByRow(), [&](Cell cell) {
        if (!reaches(cell - centre)) return 0.0f;
        return worthOfHit(cell) + (spreadsGrass ? worthOfGrass(cell) : 0);
    });
}

float MoveChooser::worthOfHit(Cell cell) const {
    const BaseBox* piece = m_board.m_boxes[cell];
    // Blockers are sorted out first, because worthOfClearing prices a cell as an ordinary piece.
    if (m_board.m_obstacles[cell] || m_board.m_paopaos[cell] || (piece && piece->isBoxObstacle()))
        return worthOfBlocker(cell);
    return piece ? worthOfClearing(cell) : worthOfFloor(cell);
}

float MoveChooser::worthOfClearing(Cell cell) const {
    // A caged cell counts only half of its floor and grass, and nothing for its piece. With a
    // floor worth 10 and no grass wanted, that makes 4 + 5 = 9.
    if (m_board.m_cages[cell])
        return 2 * kBlockerWorth + (worthOfFloor(cell) + worthOfGrass(cell)) / 2;
    const BaseBox& piece = *m_board.m_boxes[cell];
    float worth = kPieceWorth + m_stir[cell] + worthOfFloor(cell);
    worth += want(TargetCode::kColours + piece.type) * (m_board.m_doubleTile[cell] ? 2 : 1);
    if (piece.sugared || piece.isTreat(TreatKind::kSugarBox)) worth += want(TargetCode::kSugar);
    if (piece.isTreat(TreatKind::kPopcorn)) worth += want(TargetCode::kPopcorn);
    if (piece.isTreat(TreatKind::kSpreader)) worth += want(TargetCode::kFloors + kJamFloor) / 2;
    return worth;
}

// A neighbour touched by several cleared cells counts once. Cells of the match land in the list
// too, but add nothing unless they hold a blocker.
float MoveChooser::worthOfNeighbours(const GameKernel::Cells& cleared) const {
    GameKernel::Cells beside;
    for (Cell cell : cleared)
        if (!m_board.m_cages[cell])
            for (Cell side : kSides) beside.push_back(cell + side);
    sortOutRepeats(beside);
    return total(beside, [this](Cell cell) { return worthOfBlocker(cell); });
}

// Of a hit on the cell's bubble, obstacle or box-obstacle.
float MoveChooser::worthOfBlocker(Cell cell) const {
    const float opening = kBlockerWorth + (worthOfFloor(cell) + worthOfGrass(cell)) / 2;
    if (m_board.m_paopaos[cell]) return opening;
    if (const Obstacle* obstacle = m_board.m_obstacles[cell]) {
        const bool breaks = obstacle->is(ObstacleClass::Plain) ||
                            obstacle->is(ObstacleClass::Big) ||
                            (obstacle->is(ObstacleClass::GiftBox) && obstacle->level > 0);
        return worthOfObstacle(*obstacle) + (breaks ? opening : 0);
    }
    const BaseBox* box = m_board.m_boxes[cell];
    if (!box || !box->isBoxObstacle()) return 0;
    if (box->kind == BoxKind::kEgg) return kEggWorth + want(TargetCode::kLines) / 2;
    return opening + want(box->kind == BoxKind::kJelly ? TargetCode::kJelly : TargetCode::kBiscuit);
}

float MoveChooser::worthOfObstacle(const Obstacle& obstacle) const {
    using namespace TargetCode;
    // The car's case can go below zero: 2 with no biscuit target, but between -5 and -11 with an
    // unfinished one, so that hit counts against the move.
    switch (obstacle.family) {
        case ObstacleClass::Plain:
            return want(kObstacles + obstacle.type) +
                   (m_board.m_grow && obstacle.canGrow() ? kGrowerWorth : 0);
        case ObstacleClass::Produce: return want(kProduce + obstacle.type);
        case ObstacleClass::Popcorn: return want(kPopcorn) * 0.7f;
        case ObstacleClass::Bottle:
            return 0.7f * want(obstacle.type == ObstacleType::kJamBottle
                                   ? kFloors + kJamFloor
                                   : kColours + obstacle.type);
        case ObstacleClass::GiftBox:
            return obstacle.level > 0 ? want(kGiftBoxes + obstacle.type) : 0;
        case ObstacleClass::Big: return want(kBigObstacle) * 0.7f;
        case ObstacleClass::SugarBottle: return want(kSugar) * 0.7f;
        // A hit sets a car back, and its biscuits may be what the level asks for.
        case ObstacleClass::Car: return kBlockerWorth - want(kBiscuit);
        case ObstacleClass::GrassBox: return 2 * (kBlockerWorth + want(kGrass));
    }
    return 0;
}

float MoveChooser::worthOfFloor(Cell cell) const {
    const Floor* floor = m_board.m_floors[cell];
    if (!floor) return 0;
    const bool buries = m_board.m_taskNum[cell] > 0;
    // The division drops the last digit of the task type: 20 to 29 all ask for kTasks + 2.
    return want(TargetCode::kFloors + floor->type) +
           (buries ? want(TargetCode::kTasks + m_board.m_taskType[cell] / 10) : 0);
}

float MoveChooser::worthOfGrass(Cell cell) const {
    return m_board.isNormal(cell) && !m_board.m_grass[cell] ? want(TargetCode::kGrass) : 0;
}

float MoveChooser::worthOfBuilding(Status mark) const {
    switch (mark) {
        case Status::BuildComet: return kCometWorth + want(TargetCode::kLines);
        case Status::BuildVertical:
        case Status::BuildHorizontal: return kLineWorth + want(TargetCode::kLines);
        case Status::BuildBomb: return kBombWorth;
        case Status::BuildColourBomb: return kColourBombWorth;
        default: return 0;
    }
}

// The target that lags behind counts for more.
float MoveChooser::want(int targetCode) const {
    for (int i = 0; i < m_board.m_targetCount; ++i) {
        const auto [code, amount] = m_board.m_targets[i];
        const int remaining = m_board.m_remaining[i];
        if (code != targetCode || remaining <= 0) continue;
        // With 20 of 20 left this gives 13, with 5 of 20 left 8.5. The max keeps the share at 1 or
        // less when more remains than the amount set.
        return kTargetWorth * (0.7f + 0.6f * float(remaining) / float(std::max(amount, remaining)));
    }
    return 0;
}
