// Double tiles: a piece of a target colour that is cleared on one counts twice.
#include "Classes/game/GameKernel.h"
#include "engine/scene/ClippingNode.h"

namespace {

constexpr const char* kTilePicture = "box/double_bg.png";
constexpr float kPartingDistance = 35;

void showTimesTwo(GameKernel& board, Vec2 point) {
    Sprite* sign = board.add(Sprite::create("box/double_x2.png"), 22, point - Vec2(0, 15));
    sign->setOpacity(230);
    sign->run(sequence(scaleTo(0.2f, 0.85f), delay(0.2f),
                       together(fadeOut(0.5f), moveBy(0.5f, {0, 40})), removeSelf()));
}

// The twins part to either side before they fly.
void flyTwins(GameKernel& board, Vec2 start, int type, int target) {
    const float seconds = 0.8f + 0.05f * static_cast<float>(randomBelow(10));
    const Vec2 icon = board.m_targetPos[target];
    for (const auto& [side, z] : {std::pair{-1.0f, 999}, std::pair{1.0f, BoardZ::kEffect}}) {
        Action flight =
            together(bezierTo(seconds, start + Vec2(side * 120, -60), icon - Vec2(0, 200), icon),
                     rotateBy(seconds, -360), scaleTo(seconds, 1));
        board.add(BaseBox::create(type), z, start)
            ->run(sequence(
                together(moveBy(0.2f, Vec2(side, -1) * kPartingDistance), scaleTo(0.2f, 0.75f)),
                delay(0.05f), ease(Ease::in(1.5f), std::move(flight)),
                call([&board, target] { board.landOnTarget(target); }), removeSelf()));
    }
}

}  // namespace

void GameKernel::initDoubleBg(Cell cell) {
    m_doubleTile[cell] = true;
    Sprite* window = Sprite::create(kTilePicture);
    window->setScale(0.89f);
    Sprite* tile = place(Sprite::create(kTilePicture), BoardZ::kGround, cell);
    ClippingNode* clip = tile->add(ClippingNode::create(window), 0, {44, 44});
    clip->setAlphaThreshold(0.5f);
    m_doubleSprites[cell] = clip->add(Sprite::create("box/double_zhuan.png"), 3);
}

bool GameKernel::doDouble(Cell cell, int type) {
    if (!m_doubleTile[cell]) return false;
    m_doubleSprites[cell]->run(rotateBy(1, 180));
    for (int target = 0; target < m_targetCount; ++target) {
        if (m_targets[target].type != TargetCode::kColours + type || m_remaining[target] <= 0)
            continue;
        m_spoonMode = SpoonMode::Nothing;
        m_remaining[target] -= 2;
        showTimesTwo(*this, screenPoint(cell));
        flyTwins(*this, screenPoint(cell), type, target);
    }
    return true;
}
