// Gravity and refill. The whole fall is worked out in the model, each piece collecting its steps,
// and only then played.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"

namespace {

constexpr int kEggDrop = 203;
constexpr int kLastTypeDrop = 100;
// Drops that always match would cascade for ever; from here on any colour may come.
constexpr int kEndlessCascade = 50;
constexpr float kArrowOffset = 58;

bool isBlocked(const GameKernel& board, Cell cell) {
    return board.m_obstacles[cell] || board.isCovered(cell);
}

bool takesPartInGravity(const GameKernel& board, Cell cell) {
    return board.isNormal(cell) && !isBlocked(board, cell);
}

bool isVacant(const GameKernel& board, Cell cell) {
    return board.isNormal(cell) && !board.m_boxes[cell] && !board.m_obstacles[cell];
}

BaseBox* newPiece(const GameKernel& board, Cell cell) {
    if (board.m_won || board.m_cascade >= kEndlessCascade)
        return BaseBox::create(1 + randomBelow(PieceType::kLastColour), cell);

    const int preset = board.m_presetDrop[cell];
    if (preset == kEggDrop) return NutBox::create(BoxKind::kEgg, cell);
    if (preset > kLastTypeDrop) return BaseBox::createBiscuit(preset % 10, cell);
    if (preset > 0) {
        BaseBox* piece = BaseBox::create(preset, cell);
        piece->level = 0;
        return piece;
    }

    const int percent = randomBelow(100);
    if (percent < board.m_sugarRate) return SugarBox::create(TreatKind::kSugarBox, cell);
    if (percent < board.m_sugarRate + board.m_eggRate) return NutBox::create(BoxKind::kEgg, cell);
    return BaseBox::createRandomBox(cell);
}

// Effects raise and enlarge pieces and cages, and not all of those are cleared.
void lowerWhatWasRaised(GameKernel& board, Cell cell) {
    if (BaseBox* piece = board.m_boxes[cell]; piece && piece->z() != piece->restingZ()) {
        piece->setZ(piece->restingZ());
        piece->run(scaleTo(0.1f, 1));
    }
    if (Cage* cage = board.m_cages[cell]; cage && cage->z() != BoardZ::kCage)
        cage->setZ(BoardZ::kCage);
}

}  // namespace

void GameKernel::initTpHole() {
    const auto addArrow = [this](Vec2 point) {
        appearAfterIntro(m_boardNode->add(playingArmature("sanjiaojiantou", Play::Loop),
                                          BoardZ::kEffect, point));
    };
    for (int col = 0; col < kMaxCols; ++col) {
        for (int row = 0; row < kMaxRows; ++row) {
            const Cell cell{col, row};
            if (m_portalIn[cell] > 0) addArrow(getPoint(cell) - Vec2(0, kArrowOffset));
            if (m_portalOut[cell] > 0) addArrow(getPoint(cell) + Vec2(0, kArrowOffset));
        }
    }
}

// Returns the seconds until the last piece has landed.
float GameKernel::refill() {
    m_status.reset();
    m_layerHit.reset();
    m_sliding.reset();
    m_spawnCount.fill(0);
    m_portalTrips.clear();

    for (bool moved = true; moved;) {
        moved = false;
        for (Cell cell : cellsFromTop())
            if (takesPartInGravity(*this, cell)) moved |= fill(cell);
    }

    float longest = 0;
    for (Cell cell : cellsByRow()) {
        lowerWhatWasRaised(*this, cell);
        if (m_boxes[cell]) longest = std::max(longest, m_boxes[cell]->move());
    }
    return longest;
}

// One step of gravity at a cell; true when a piece moved.
bool GameKernel::fill(Cell cell) {
    if (!m_boxes[cell]) {
        if (cell.row != m_rows - 1 && m_cellKind[cell + kUp] != CellKind::kSpawner) return false;
        addNewBox(cell);
    }
    const int portal = m_portalIn[cell];
    const std::optional<Cell> exit = portal > 0 ? m_portalExits[portal] : std::nullopt;
    if (!exit || !isOnBoard(*exit)) return fillDown(cell);

    // In one refill a piece takes each portal once, so that a ring of them comes to an end.
    const std::pair<const BaseBox*, int> trip{m_boxes[cell], portal};
    if (!isVacant(*this, *exit) || std::ranges::count(m_portalTrips, trip)) return false;
    m_portalTrips.push_back(trip);
    Replare(*exit, cell);
    return true;
}

bool GameKernel::fillDown(Cell cell) {
    Cell landing = cell + kDown;
    while (m_cellKind[landing] == CellKind::kGap) landing = landing + kDown;
    if (isVacant(*this, landing)) {
        Replare(landing, cell);
        return true;
    }
    if (landing != cell + kDown) return false;

    for (Cell beside : {cell + kLeft, cell + kRight}) {
        const bool couldFallItself = m_boxes[beside] && takesPartInGravity(*this, beside);
        if (isVacant(*this, beside + kDown) && !couldFallItself && CheckColBoard(beside)) {
            Replare(beside + kDown, cell);
            return true;
        }
    }
    return false;
}

// Whether the column is cut off from every source of pieces at and above the cell.
bool GameKernel::CheckColBoard(Cell from) const {
    for (Cell cell = from; cell.row < m_rows; cell = cell + kUp) {
        if (m_cellKind[cell] == CellKind::kWall)
            return cell == from || m_portalOut[cell + kDown] <= 0;
        if (m_cellKind[cell] == CellKind::kSpawner) return cell == from && isBlocked(*this, cell);
        if (isBlocked(*this, cell)) return true;
    }
    return false;
}

void GameKernel::Replare(Cell to, Cell from) {
    BaseBox* piece = m_boxes[to] = std::exchange(m_boxes[from], nullptr);
    piece->cell = to;
    piece->steps.push_back(to - from);
}

void GameKernel::addNewBox(Cell cell) {
    BaseBox* piece = m_boxes[cell] = place(newPiece(*this, cell), BoardZ::kPiece, cell + kUp);
    piece->setOpacity(0);
    piece->steps.assign(m_spawnCount[cell.col]++, Cell{});
    piece->steps.push_back(kDown);
}
