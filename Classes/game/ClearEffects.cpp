// What is seen and heard when something is cleared, and the word that praises a long turn.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

constexpr int kWaferFloor = 3;
constexpr int kIceFloor = 5;
constexpr int kLeafyObstacle = 21;
constexpr int kIceCreamLevel = 3;  // of a doughnut
constexpr int kMostObstacleSounds = 4;

constexpr int kFirstPraisedCascade = 3;
constexpr std::array kComboWords{"wenzi/good.png", "wenzi/nice.png", "wenzi/Perfect.png"};
constexpr int kComboZ = 999;

// Hands back the particles so that a caller can adjust them, as the cloud does with its scale.
Particles* burst(GameKernel& board, const char* effect, Cell cell, Vec2 offset = {}) {
    return board.m_boardNode->add(Particles::once(effect), BoardZ::kEffect,
                                  board.getPoint(cell) + offset);
}

}  // namespace

void GameKernel::boxAction(int type, Cell cell) {
    // slideIntoBuildCells sets this flag. It is taken down before any return, so that it can't
    // silence the pop of a later piece in the same cell.
    const bool slidAway = std::exchange(m_sliding[cell], false);
    if (type == PieceType::kTreat) {
        if (!m_boxes[cell] || !m_boxes[cell]->isTreat(TreatKind::kPopcorn))
            burst(*this, "lizi/guojiang2.plist", cell, {0, kCellSize / 2});
        m_fruitSoundGate.play(this, "music/fruit2.mp3", 0.08f);
        return;
    }
    // No pop for a piece that slid into a build cell, nor for types outside 1 to 8, such as a
    // colour bomb (-1) or a box (10).
    if (slidAway || type < 1 || type > PieceType::kLastColour) return;

    auto* pop = SpinAnimation::create("danxiao", format("animation%d", type), Play::Once);
    m_boardNode->add(removeAfter(1, pop), BoardZ::kEffect, getPoint(cell));
    for (const std::string& crumb :
         {format("ani/danxiao/s1_box%d.png", type), format("ani/danxiao/s2_box%d.png", type)})
        playPooledParticles(m_boardNode, BoardZ::kEffect - 1, getPoint(cell), crumb);
}

void GameKernel::floorAction(int type, Cell cell) {
    if (type == kJamFloor) {
        burst(*this, "lizi/guojiang2.plist", cell);
    } else if (type == kWaferFloor) {
        AudioUtils::playSound("music/niba.mp3");
        burst(*this, "lizi/binggan1_0.plist", cell);
    } else if (type == kIceFloor) {
        AudioUtils::playSound("music/ice.mp3");
        m_boardNode->add(playingArmature("ice", Play::Once), BoardZ::kEffect, getPoint(cell))
            ->run(sequence(delay(0.3f), fadeOut(0.2f), removeSelf()));
    }
}

void GameKernel::obstacleAction(int type, Cell cell) {
    switch (type) {
        case ObstacleType::kBlueberry:
            // Of many blueberries hit at once, four are heard; a fifth still bursts, but silently.
            // Each sound books a reset 0.1 seconds later, and the first reset to run clears the
            // count for all of them.
            if (m_obstacleSoundCount < kMostObstacleSounds) {
                ++m_obstacleSoundCount;
                AudioUtils::playSound("music/obstacle_1.mp3");
                after(0.1f, [this] { m_obstacleSoundCount = 0; });
            }
            burst(*this, "lizi/lanmeilizi.plist", cell);
            break;
        case ObstacleType::kDoughnut:
            // The obstacle has to be still in `m_obstacles` when this runs, as its level picks the
            // burst.
            burst(*this,
                  m_obstacles[cell]->level == kIceCreamLevel ? "lizi/tiantianquan_xuegao.plist"
                                                             : "lizi/tiantianquan_fense.plist",
                  cell);
            AudioUtils::playSound("music/obstacle_2.mp3");
            break;
        case ObstacleType::kChocolate: AudioUtils::playSound("music/soil.mp3"); break;
        case ObstacleType::kCloud:
            AudioUtils::playSound("music/yun_2.mp3");
            burst(*this, "lizi/yun.plist", cell)->setScale(2);
            break;
        case kLeafyObstacle:
            AudioUtils::playSound("music/yun_2.mp3");
            burst(*this, "lizi/luoboye.plist", cell);
            break;
    }
}

void GameKernel::cageAction(int type, Cell cell) {
    if (type != 1) return;
    AudioUtils::playSound("music/obstacle_2.mp3");
    // This is the level before the hit, because clearCage calls here ahead of its decrement: a
    // cage going from 2 to 1 plays longzi_2_zha, and one on its last level plays longzi_1_zha.
    const char* breaking = m_cages[cell]->level == 2 ? "longzi_2_zha" : "longzi_1_zha";
    m_boardNode->add(removeAfter(1, SpinAnimation::create("cage", breaking, Play::Once)),
                     BoardZ::kEffect, getPoint(cell));
}

void GameKernel::paopaoAction(int type, Cell cell) {
    // Types other than 1 and 2 are heard but show no burst.
    if (type == 1 || type == 2) burst(*this, "lizi/paopao.plist", cell);
    AudioUtils::playSound("music/fruit1.mp3");
}

void GameKernel::doCombo() {
    // The cascade count goes back to 0 on each call, praised or not. A count of 3 gives the first
    // word, 4 the second, and 5 or more the last.
    const int praise = std::exchange(m_cascade, 0) - kFirstPraisedCascade;
    // This has to come before the conversion to size_t below, where a negative number would turn
    // huge and pick the last word.
    if (praise < 0) return;
    const char* word = kComboWords[std::min<size_t>(praise, kComboWords.size() - 1)];
    Sprite* picture = add(Sprite::create(word), kComboZ, m_visSize.centre());
    picture->setScale(0);
    picture->run(sequence(MyUtils::showAction(), removeSelf()));
}
