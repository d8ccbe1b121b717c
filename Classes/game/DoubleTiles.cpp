// Double tiles: a piece of a target colour that is cleared on one counts twice.
#include "Classes/game/GameKernel.h"
#include "engine/scene/ClippingNode.h"

namespace {

constexpr const char* kTilePicture = "box/double_bg.png";
constexpr float kPartingDistance = 35;

// A clip for each tile would take three draw calls each, so the tiles share two. They take turns as
// on a chessboard, because a wheel reaches into the cells beside its own.
ClippingNode* windowsFor(Cell cell, const Node& ground) {
    const char* name = (cell.col + cell.row) % 2 == 0 ? "evenWindows" : "oddWindows";
    if (auto* shared = ground.find<ClippingNode>(name)) return shared;
    ClippingNode* windows = ClippingNode::create(Node::create());
    windows->setName(name);
    windows->setAlphaThreshold(0.5f);
    return windows;
}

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
    place(Sprite::create(kTilePicture), BoardZ::kGround, cell);
    // Added anew, so that it lies in front of this tile as well.
    ClippingNode* windows = m_pieceClip->add(windowsFor(cell, *m_pieceClip), BoardZ::kGround);
    windows->stencil()->add(Sprite::create(kTilePicture), 0, getPoint(cell))->setScale(0.89f);
    m_doubleSprites[cell] = windows->add(Sprite::create("box/double_zhuan.png"), 0, getPoint(cell));
}

bool GameKernel::doDouble(Cell cell, int type) {
    if (!m_doubleTile[cell] || !m_doubleSprites[cell]) return false;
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
