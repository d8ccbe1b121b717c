// Growing obstacles: one spreads at the end of every turn that hit none, and the linked kind is
// drawn joined to its neighbours.
#include <span>

#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"

namespace {

// Pieces with a higher type are never overgrown.
constexpr int kLastOvergrownColour = 7;

// The connectors of a cell, by their slot in `m_growLinks`: the cells each joins, and its place.
struct Link {
    // Steps from the cell that owns the connector, itself included. The span only points at the
    // arrays below, so they must outlive it.
    std::span<const Cell> joins;
    Vec2 offset;
};
constexpr std::array kUpwards{Cell{}, kUp};
constexpr std::array kRightwards{Cell{}, kRight};
constexpr std::array kBlock{Cell{}, kRight, kUp, kRight + kUp};
// The index here is the slot in `m_growLinks` and also the number in the picture's name, so the
// order can't change alone.
constexpr std::array<Link, 3> kLinks{{
    {kUpwards, {0, 43}},
    {kRightwards, {42, 0}},
    {kBlock, {42, 43}},
}};

}  // namespace

// Can be called again at any time, as slots already filled are skipped. The lower left cell owns a
// connector: with (2,3), (3,3), (2,4) and (3,4) all linked, (2,3) gets all three, (3,3) the upward
// one and (2,4) the rightward one.
void GameKernel::obstacleUi() {
    for (Cell cell : cellsByRow()) {
        const auto isLinked = [&](Cell step) {
            const Obstacle* obstacle = m_obstacles[cell + step];
            return obstacle && obstacle->isPlain(ObstacleType::kLinked);
        };
        for (int slot = 0; slot < std::ssize(kLinks); ++slot) {
            Node*& link = m_growLinks[cell][slot];
            if (link || !std::ranges::all_of(kLinks[slot].joins, isLinked)) continue;
            link = m_pieceClip->add(Sprite::create(format("box/obstacle_61_%d.png", slot)),
                                    BoardZ::kObstacle, getPoint(cell) + kLinks[slot].offset);
        }
    }
}

void GameKernel::removeObstacleUi(Cell cell) {
    // Subtracting each step finds every owner whose connector reaches this cell, up to four for
    // the block. Emptying the slot lets `obstacleUi` draw there again.
    for (size_t slot = 0; slot < kLinks.size(); ++slot)
        for (Cell step : kLinks[slot].joins)
            if (Node* link = std::exchange(m_growLinks[cell - step][slot], nullptr))
                link->run(sequence(delay(0.1f), scaleTo(0.2f, 1.1f), removeSelf()));
}

bool GameKernel::extendObstacle() {
    const bool fromTheRight = randomInt() % 2 == 1;
    for (Cell cell : cellsByRow()) {
        // Mirrors the column, so that growth doesn't favour one side: with 9 columns, 0 becomes 8.
        // The first success ends the search, so one call adds at most one obstacle.
        if (fromTheRight) cell.col = m_cols - 1 - cell.col;
        const Obstacle* grower = m_obstacles[cell];
        if (!grower || !grower->canGrow()) continue;
        for (Cell side : kSides)
            if (extendObstacle(cell + side, grower->type, side)) return true;
    }
    return false;
}

bool GameKernel::extendObstacle(Cell cell, int type, Cell direction) {
    // Read before the board check, which is harmless: a cell outside the grid reads as null.
    const BaseBox* piece = m_boxes[cell];
    if (!isOnBoard(cell) || !isIdle(cell) || m_cages[cell] || m_obstacles[cell]) return false;
    if (!piece || !piece->isPlain() || piece->type > kLastOvergrownColour) return false;

    dismissPiece(cell, fadeOut(0.2f));
    m_obstacles[cell] = place(Obstacle::create(type, 1), BoardZ::kObstacle, cell);
    m_obstacles[cell]->extends(direction);
    AudioUtils::playSound("music/yun_1.mp3");
    obstacleUi();
    return true;
}
