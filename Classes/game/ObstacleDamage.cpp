// How bubbles, obstacles and box-obstacles are marked for a hit, and what the hit does to each.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/game/Scores.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"

namespace {

// The credit comes as it has swollen.
void swellAndCredit(GameKernel& board, Cell cell, float wait, int code) {
    // The cell loses its pointer at once, while the node plays its exit and removes itself at the
    // end. After this call m_obstacles[cell] is null.
    std::exchange(board.m_obstacles[cell], nullptr)
        ->run(sequence(delay(wait), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0), removeSelf()));
    // The credit falls between the two scalings: chocolate with a wait of 0.3 is credited at 0.5
    // s, a gift box with 0.1 at 0.3 s.
    board.creditLater(wait + 0.2f, [&board, cell, code] { board.setTarget(cell, code); });
}

// A milk is credited on each hit, 0.2 s later. A carrot is credited only when its level reads 1
// after collectLuobo has run, so the call has to come before the tests.
void hitProduce(GameKernel& board, Obstacle& produce, Cell cell) {
    produce.collectLuobo();
    if (produce.type == ObstacleType::kMilk) {
        board.creditLater(0.2f, [&board, cell] {
            AudioUtils::playSound("music/game_ob_hat_popup.mp3");
            board.setTarget(cell, TargetCode::kMilk);
        });
    } else if (produce.level == 1) {
        board.setTarget(cell, TargetCode::kCarrot);
    }
}

// One routine serves three families: `raise` is the member function that the family uses for an
// ordinary hit.
void hitSprayer(GameKernel& board, Obstacle& sprayer, Cell cell, void (Obstacle::*raise)()) {
    if (sprayer.is(ObstacleClass::Popcorn))
        board.m_fruitSoundGate.play(&board, "music/fruit2.mp3", 0.05f);
    else
        AudioUtils::playSound("music/Boost2.mp3");
    // With kCharged at 4, a sprayer at level 3 or above goes to readying() and gets neither
    // glitter nor `raise`. Levels 0 to 2 get both.
    if (sprayer.level >= Obstacle::kCharged - 1) return sprayer.readying();

    Node* glitter =
        board.add(Particles::once("lizi/change2.plist"), BoardZ::kEffect, board.screenPoint(cell));
    glitter->setScale(0.6f);
    if (!sprayer.is(ObstacleClass::SugarBottle)) removeAfter(1, glitter);
    (sprayer.*raise)();
}

void hitGrassBox(GameKernel& board, Obstacle& jar, Cell cell) {
    // An armed jar has been fired already, so this hit ends it: the cell is emptied at once and
    // the node shrinks away within 0.3 s. A jar that is not armed keeps its place in m_obstacles
    // and takes the hit through doGrassBox.
    if (jar.armed) {
        jar.run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0), removeSelf()));
        board.m_obstacles[cell] = nullptr;
    } else {
        AudioUtils::playSound("music/fly_boy.mp3");
        jar.doGrassBox();
    }
}

// When the spoon has knocked a picture of it out, the obstacle itself is not seen to go.
void removeBroken(GameKernel& board, Obstacle& obstacle) {
    if (board.m_spoonMode == SpoonMode::Nothing)
        return obstacle.run(sequence(delay(0.2f), scaleTo(0.2f, 0), removeSelf()));
    // In the FliesOff mode the picture is left alone here, because sendKnockedOutAway throws it
    // after the clear.
    if (board.m_spoonMode == SpoonMode::Removed) board.m_boardNode->removeChild(kKnockedOutName);
    obstacle.setScale(0);
    // The node stays for 0.2 s at scale 0 because its own sequence carries the reset of
    // m_spoonMode.
    obstacle.run(sequence(delay(0.2f), call([&board] { board.m_spoonMode = SpoonMode::Nothing; }),
                          removeSelf()));
}

// A jelly gives particles without a sound, an egg a sound without particles, and the other kinds
// give both.
void showCrumbs(GameKernel& board, const BaseBox& box) {
    const Vec2 point = board.screenPoint(box.cell);
    if (box.kind == BoxKind::kJelly)
        return playPooledParticles(&board, BoardZ::kEffect, point, "lizi/jelly111.png");
    if (box.kind == BoxKind::kEgg) return AudioUtils::playSound("music/dan1.mp3");
    AudioUtils::playSound("music/daocao1.mp3");
    board.add(Particles::once(box.level == 2 ? "lizi/binggan_naiyou_1.plist"
                                             : "lizi/aoliaobinggan.plist"),
              BoardZ::kEffect, point - Vec2(0, box.level == 3 ? 5 : 0));
}

void hitBoxObstacle(GameKernel& board, BaseBox& box) {
    // The crumbs come first because they are chosen by the level before the hit: 2 picks another
    // effect and 3 shifts it by 5.
    showCrumbs(board, box);
    // A broken egg stays until it hatches at the end of the turn.
    if (--box.level > 0 || box.kind == BoxKind::kEgg) return box.setLevel();
    // Reached only when the level has dropped to 0 and the box is no egg. A biscuit at level 2 has
    // returned above with level 1 and its new look.
    const int code = box.kind == BoxKind::kJelly ? TargetCode::kJelly : TargetCode::kBiscuit;
    // The lambda keeps the cell and not the box, so the credit does not depend on a piece whose
    // exit begins on the next line.
    board.creditLater(0.1f, [&board, cell = box.cell, code] { board.setTarget(cell, code); });
    board.dismissPiece(box.cell, sequence(delay(0.1f), scaleTo(0.2f, 0)));
}

}  // namespace

// Lets each marked cell hit its neighbours. A marked cell that still has a cage passes nothing on.
void GameKernel::markObstacle() {
    for (Cell cell : cellsByRow())
        if (isMarked(cell) && !m_cages[cell]) markObstacle(cell);
}

void GameKernel::markObstacle(Cell cleared) {
    // An armed piece keeps its hit to itself and leaves the neighbours alone.
    if (m_boxes[cleared] && m_boxes[cleared]->armed) return;
    for (Cell side : kSides) {
        const Cell cell = cleared + side;
        if (!isOnBoard(cell) || !isIdle(cell)) continue;
        const BaseBox* piece = m_boxes[cell];
        // The mark is a state and not a count: an obstacle between two cleared cells still loses
        // one level in the pass. A box-obstacle takes the mark only while it stands still.
        if (m_obstacles[cell] || m_paopaos[cell] ||
            (piece && piece->isBoxObstacle() && !piece->moving))
            m_layerHit[cell] = LayerHit::Hit;
    }
}

void GameKernel::clearPaoPao(Cell cell) {
    PaoPao* bubble = m_paopaos[cell];
    if (!bubble || m_layerHit[cell] != LayerHit::Hit) return;
    takeHit(cell);
    // From level 2 the bubble drops to 1 and is redrawn; from level 1 it drops to 0 and leaves.
    if (--bubble->level > 0) {
        bubble->setLevel();
    } else {
        bubble->run(sequence(delay(0.1f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0), removeSelf()));
        m_paopaos[cell] = nullptr;
    }
    // The type can still be read although the cell is empty, since the node lives through its exit
    // of 0.5 s.
    paopaoAction(bubble->type, cell);
}

void GameKernel::clearObstacle(Cell cell) {
    if (m_layerHit[cell] != LayerHit::Hit) return;
    // An open jar that a special of this pass has hit is fired by the next pass.
    if (isGrassBoxDue(cell) && !m_obstacles[cell]->armed) return;
    // The mark is used up and the points are given before the family is looked at, so the hit
    // scores even where the family then ignores it.
    takeHit(cell);
    if (m_obstacles[cell])
        hitObstacle(*m_obstacles[cell], cell);
    else if (m_boxes[cell] && m_boxes[cell]->isBoxObstacle())
        hitBoxObstacle(*this, *m_boxes[cell]);
}

// Clearing the mark keeps a second routine of the same pass from applying the hit again.
void GameKernel::takeHit(Cell cell) {
    m_score += kLayerScore;
    m_layerHit[cell] = LayerHit::None;
    m_status[cell] = Status::Idle;
}

void GameKernel::hitObstacle(Obstacle& obstacle, Cell cell) {
    switch (obstacle.family) {
        case ObstacleClass::Plain: return hitPlainObstacle(obstacle, cell);
        case ObstacleClass::Produce: return hitProduce(*this, obstacle, cell);
        case ObstacleClass::Popcorn: return hitSprayer(*this, obstacle, cell, &Obstacle::doPopcorn);
        case ObstacleClass::Bottle: return hitSprayer(*this, obstacle, cell, &Obstacle::doBottle);
        case ObstacleClass::SugarBottle:
            return hitSprayer(*this, obstacle, cell, &Obstacle::doSugarBottle);
        case ObstacleClass::GrassBox: return hitGrassBox(*this, obstacle, cell);
        case ObstacleClass::GiftBox:
            // At level 0 the box is open and only waits for the others of its type.
            if (obstacle.level < 1) return;
            AudioUtils::playSound("music/soil.mp3");
            obstacle.doGiftBox();
            // The check follows the hit because it reads the level that the hit has left. The last
            // box to open thus releases the whole group.
            checkGiftBox(obstacle.type);
            return;
        case ObstacleClass::Big:
            logLine("big obstacle");
            // The cast relies on the Big family being given only to objects built as BigObstacle.
            // Creating a plain Obstacle with that family would make it undefined behaviour.
            if (auto& big = static_cast<BigObstacle&>(obstacle); big.collectable) big.collect();
            return;
        case ObstacleClass::Car:
            logLine("car obstacle : %d , %d", cell.col, cell.row);
            return obstacle.resetCar();
    }
}

void GameKernel::hitPlainObstacle(Obstacle& obstacle, Cell cell) {
    if (obstacle.canGrow() && obstacle.level >= 1) {
        m_noGrowHit = false;
        removeObstacleUi(cell);
    }
    // Called before the level is tested, so it runs for a plain obstacle at level 0 too.
    obstacleAction(obstacle.type, cell);
    if (obstacle.level < 1) return;
    // From level 3 the obstacle drops to 2 and is redrawn; from level 1 it drops to 0 and goes on
    // to be credited.
    if (--obstacle.level > 0) return obstacle.setLevel();

    const int code = TargetCode::kObstacles + obstacle.type;
    // Chocolate is redrawn at level 0 before it swells. It returns early because swellAndCredit
    // empties the cell itself and brings the credit later.
    if (obstacle.type == ObstacleType::kChocolate) {
        obstacle.setLevel();
        return swellAndCredit(*this, cell, 0.3f, code);
    }
    setTarget(cell, code);
    removeBroken(*this, obstacle);
    m_obstacles[cell] = nullptr;
}

// The gift boxes of one type go together, once all of them are open.
bool GameKernel::checkGiftBox(int type) {
    // The cells are gathered before any box is released, so emptying m_obstacles does not disturb
    // the loop. With levels 0, 0 and 1 nothing goes; at 0, 0 and 0 all three go, each with its own
    // credit. An empty group returns true and credits nothing.
    const Cells group = cellsWhere([&](Cell cell) {
        const Obstacle* box = m_obstacles[cell];
        return box && box->is(ObstacleClass::GiftBox) && box->type == type;
    });
    if (std::ranges::any_of(group, [this](Cell cell) { return m_obstacles[cell]->level > 0; }))
        return false;
    for (Cell cell : group) swellAndCredit(*this, cell, 0.1f, TargetCode::kGiftBoxes + type);
    return true;
}
