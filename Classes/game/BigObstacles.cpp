// Big obstacles: one object shared by four cells, which gains at most one stage a cascade and is
// collected at the end of the turn that completes it.
#include "Classes/game/GameKernel.h"

namespace {

BigObstacle* bigObstacleAt(const GameKernel& board, Cell cell) {
    Obstacle* obstacle = board.m_obstacles[cell];
    // The class is tested before the static_cast, which checks nothing itself. Empty cells and
    // other obstacles give null.
    return obstacle && obstacle->is(ObstacleClass::Big) ? static_cast<BigObstacle*>(obstacle)
                                                        : nullptr;
}

}  // namespace

void GameKernel::initBigObs() {
    for (Cell cell : cellsByColumn()) {
        const int id = m_bigObsId[cell];
        if (id <= 0) continue;
        const std::string name = format("big_obs_%d", id);
        // The first cell of an id creates the object, and the other cells find it by name. An id
        // of 23 is split into 2 and 3.
        auto* big = m_pieceClip->find<BigObstacle>(name);
        if (!big) {
            big = m_pieceClip->add(BigObstacle::create(id / 10, id % 10), BoardZ::kObstacle,
                                   getBigObsPoint(id));
            big->setName(name);
        }
        if (Obstacle* other = std::exchange(m_obstacles[cell], big)) other->remove();
    }
}

Vec2 GameKernel::getBigObsPoint(int id) const {
    // Averages over all cells of the id, so it does not matter which one is met first.
    return centreOf(cellsWhere([&](Cell cell) { return m_bigObsId[cell] == id; }));
}

void GameKernel::setBigObjCan() {
    for (Cell cell : cellsByRow())
        if (BigObstacle* big = bigObstacleAt(*this, cell)) big->collectable = true;
}

bool GameKernel::doBigObj() {
    setBigObjCan();
    bool collected = false;
    for (Cell cell : cellsByRow()) {
        BigObstacle* big = bigObstacleAt(*this, cell);
        if (!big || big->level <= BigObstacle::kLastStage) continue;
        setTarget(cell, TargetCode::kBigObstacle);
        big->run(sequence(scaleTo(0.2f, 0), removeSelf()));
        // Empties all cells of the obstacle at once, so the loop finds nothing in the rest and
        // counts the target once.
        resetBigObs(big);
        collected = true;
    }
    // However many were collected, the board is refilled once, after the shrinking has ended.
    if (collected) turnStep(0.5f, [this] { fillBox(); });
    return collected;
}

void GameKernel::resetBigObs(const Obstacle* big) {
    for (Cell cell : cellsByRow())
        if (m_obstacles[cell] == big) m_obstacles[cell] = nullptr;
}
