// The targets as the player sees them: first in the intro, then in their baskets above the board.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/game/Hud.h"
#include "Classes/game/TargetIcon.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"

namespace {

// Distances are in unscaled board units; initTarget multiplies them by m_boardScale.
struct BasketRow {
    float middle = 75;  // right of the window's centre
    float pitch = 0;
    float scale = 1;
};

// By the number of targets. A longer row grows to the left, clear of the moves panel.
constexpr std::array<BasketRow, kMaxTargets + 1> kBasketRows{
    {{}, {}, {.pitch = 150}, {38, 112, 0.95f}, {20, 90, 0.8f}}};
constexpr std::array<float, kMaxTargets + 1> kIntroPitch{0, 0, 180, 150, 125};
constexpr int kIntroIconZ = 52;
constexpr int kBurstZ = 999;

// Centres the row on 0: three at a pitch of 112 give -112, 0 and 112. With a middle of 38 the
// baskets stand at -74, 38 and 150; two targets stand at 0 and 150, so the right end stays put.
float offsetInRow(int index, int count, float pitch) {
    return (index - (count - 1) / 2.0f) * pitch;
}

float iconScale(const GameKernel& board, int target) {
    return TargetIcon::of(board.m_targets[target].type).scale *
           kBasketRows[board.m_targetCount].scale * board.m_boardScale;
}

}  // namespace

void GameKernel::initAniTarget(Skeleton* intro) {
    TextStyle countStyle = gameFont(40, {kTextBrown, 2});
    countStyle.shadow = {kTextBrown, {1, -2}};

    for (int i = 0; i < m_targetCount; ++i) {
        // Two counts are kept: m_remaining falls when a piece is credited, m_shownRemaining when
        // its flyer lands.
        m_remaining[i] = m_shownRemaining[i] = m_targets[i].num;
        const TargetIcon look = TargetIcon::of(m_targets[i].type);
        const Vec2 offset{offsetInRow(i, m_targetCount, kIntroPitch[m_targetCount]), 0};
        auto* icon = intro->add(Sprite::create(look.picture), kIntroIconZ,
                                intro->bonePosition("pose") + offset);
        // The label is a child of the icon and would grow with it. The inverse scale cancels
        // introScale, so the numbers come out equally large under all icons.
        icon->add(Label::create(std::to_string(m_targets[i].num), countStyle), 0,
                  icon->size().at(0.5f, 0))
            ->setScale(1 / look.introScale);
        // Without this the label would not follow the icon's fades.
        icon->setCascadeOpacity(true);
        icon->setOpacity(0);
        icon->setScale(0.4f);
        // The icons come 0.2 s apart: the third starts at 0.6 s, pops up for 0.2 s, stays for 1 s
        // and is gone at 2 s.
        icon->run(sequence(delay(0.2f + 0.2f * i),
                           together(popTo(0.2f, look.introScale * m_boardScale), fadeIn(0.2f)),
                           delay(1), together(shrinkTo(0.2f, 0.4f), fadeOut(0.2f))));
    }
}

void GameKernel::initTarget() {
    const BasketRow& row = kBasketRows[m_targetCount];
    const float basketScale = row.scale * m_boardScale;

    for (int i = 0; i < m_targetCount; ++i) {
        m_remaining[i] = m_shownRemaining[i] = m_targets[i].num;
        const float offCentre = row.middle + offsetInRow(i, m_targetCount, row.pitch);
        // The position is kept because flyers aim at it, and the landing burst and the tick are
        // placed by it.
        const Vec2 at = m_targetPos[i] = {m_visSize.width / 2 + offCentre * m_boardScale,
                                          m_topPanel->position().y - 20};
        const Vec2 back = at + Vec2(2, -10) * basketScale;
        const Vec2 front = at + Vec2(0, -30) * basketScale;
        const TargetIcon look = TargetIcon::of(m_targets[i].type);

        // Back, icon and front share depth 0, so the order in which they are added puts the icon
        // inside the basket.
        add(Sprite::create("game/target2.png"), 0, back)->setScale(basketScale);
        m_targetIcons[i] = add(Sprite::create(look.picture), 0, at);
        add(Sprite::create("game/target1.png"), 0, front)->setScale(basketScale);
        m_targetLabels[i] =
            add(Label::create(std::to_string(m_targets[i].num), gameFont(32, {kTextBrown, 3})), 0,
                front);

        m_targetIcons[i]->setScale(0);
        m_targetIcons[i]->run(sequence(delay(0.2f * i), popTo(0.8f, iconScale(*this, i))));
    }
}

// Called by each flyer at the end of its flight. The number on the label can lag behind
// m_remaining while others are still in the air.
void GameKernel::landOnTarget(int target) {
    int& shown = m_shownRemaining[target];
    shown = std::max(0, shown - 1);
    m_collectSoundGate.play(this, "music/CollectTarget.mp3", 0.2f);
    m_targetLabels[target]->setNumber(shown);
    // The bump is worked out from the icon's proper size, not its current one, so landings in
    // quick succession cannot make it grow step by step.
    const float size = iconScale(*this, target);
    m_targetIcons[target]->run(sequence(scaleTo(0.12f, 1.1f * size), scaleTo(0.1f, size)));
    if (shown == 0) Targetlizi(target);
    add(removeAfter(0.2f, playingArmature(kCollectBurst, Play::Once)), kBurstZ,
        m_targetPos[target]);
}

void GameKernel::Targetlizi(int target) {
    // The hidden label marks the target as ticked. A flyer that lands after the count has reached
    // 0 would otherwise add a second tick.
    if (!m_targetLabels[target]->isVisible()) return;
    m_targetLabels[target]->setVisible(false);

    auto* tick = add(Sprite::create("game/xuanze.png"), 0, m_targetPos[target] + Vec2(5, -25));
    tick->setScale(4);
    tick->setOpacity(0);
    tick->run(together(popTo(0.5f, 1), fadeIn(0.5f)));

    // Once the game is won, the mascot's animation is left alone.
    if (m_won) return;
    m_mascot->setMix(Mascot::kCheer, Mascot::kCheer, 0.1f);
    m_mascot->play(Mascot::kCheer, Play::Once);
    m_mascot->queue(Mascot::kCheer, Play::Loop);
}
