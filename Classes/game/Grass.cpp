// The grass cover, drawn as honey: it spreads along every match that touches it, and out of the
// grass boxes, its jars.
#include "Classes/game/GameKernel.h"

namespace {

bool touchesGrass(const GameKernel& board, const GameKernel::Cells& cells) {
    return std::ranges::any_of(cells, [&](Cell cell) { return board.m_grass[cell]; });
}

// One honeyed cell in the list is enough to offer honey to all of it; `setGrassBg` then turns down
// the cells that can't take it.
void spreadOver(GameKernel& board, const GameKernel::Cells& cells) {
    if (!touchesGrass(board, cells)) return;
    for (Cell cell : cells) board.setGrassBg(cell);
}

}  // namespace

void GameKernel::setGrassBg(Cell cell) {
    // Honey stays out from under covers and obstacles. An empty cell passes the next test and does
    // take it.
    if (isCovered(cell) || m_obstacles[cell]) return;
    if (!m_boxes[cell] || !m_boxes[cell]->isBoxObstacle()) m_grass[cell] = true;
}

void GameKernel::grassX(Cell cell) {
    spreadOver(*this, runThrough(cell, kRight));
}

void GameKernel::grassY(Cell cell) {
    spreadOver(*this, runThrough(cell, kUp));
}

void GameKernel::grassS(Cell cell) {
    // Written directly, past the checks of `setGrassBg`, so the centre gets honey whatever stands
    // on it. That is why `matchSquareGrass` looks for honey before it calls this.
    m_grass[cell] = true;
    spreadOver(*this, squareThrough(cell));
}

void GameKernel::matchSquareGrass(Cell cell) {
    if (touchesGrass(*this, squareThrough(cell))) grassS(cell);
}

Node* GameKernel::addGrassPicture(Cell cell) {
    m_grass[cell] = true;
    return m_grassSprites[cell] = place(Sprite::create("box/grass_bg.png"), BoardZ::kGround, cell);
}

bool GameKernel::isGrassBoxDue(Cell cell) const {
    const Obstacle* jar = m_obstacles[cell];
    return m_layerHit[cell] == LayerHit::Hit && !m_paopaos[cell] && jar &&
           jar->is(ObstacleClass::GrassBox) && jar->level == 1;
}

// Returns the seconds that its sweep needs.
float GameKernel::fireGrassBox(Cell cell) {
    m_obstacles[cell]->armed = true;
    turnStep(0.1f, [this, cell] {
        // The flag alone is set here; the picture follows when `doGrass` finds honey without a
        // sprite.
        m_grass[cell] = true;
        markColAndCol(cell);
    });
    return 0.5f;
}

bool GameKernel::doGrass() {
    int bare = 0;
    for (Cell cell : cellsByRow()) {
        if (!isNormal(cell)) continue;
        if (!m_grass[cell]) {
            ++bare;
        } else if (!m_grassSprites[cell]) {
            Node* grass = addGrassPicture(cell);
            grass->setScale(0);
            grass->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1)));
        }
    }
    for (int target = 0; target < m_targetCount; ++target) {
        // A target already at 0 is passed over, so `Targetlizi` runs once, on the call that brings
        // the count from, say, 2 bare cells to 0.
        if (m_targets[target].type != TargetCode::kGrass || m_remaining[target] <= 0) continue;
        m_remaining[target] = bare;
        if (m_targetLabels[target]) m_targetLabels[target]->setNumber(bare);
        if (bare == 0) Targetlizi(target);
    }
    const bool done = checkWin();
    // Or-ed in, so a win already recorded survives a check that answers false.
    m_won |= done;
    return done;
}
