// What stands round the board: backdrop, mascot, moves panel, booster bar and pause button.
#include "Classes/game/Hud.h"

#include "Classes/game/GameKernel.h"
#include "Classes/layer/flow/SetLayer.h"
#include "Classes/layer/widgets/BannerTitle.h"
#include "Classes/layer/widgets/Costume.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/Areas.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Widget.h"

namespace {

// Lower numbers lie further back: backdrop, banner frame, mascot, and then the booster bar at
// kToolBarZ.
constexpr int kBackdropZ = -10;
constexpr int kBannerZ = -5;
constexpr int kMascotZ = -4;
// It sits at the front of the ledge, which leaves room above for its ears and a hat.
constexpr Vec2 kMascotSeat{0, -52};
// This also sets how far below the screen edge toolBarSlot places a button.
constexpr float kToolBarHalfHeight = 75;

int bannerHeight() {
    return SDKUtil::getInstance()->bannerHeight;
}

}  // namespace

void GameKernel::initUi() {
    // The backdrops repeat with the area: areas 0, 1 and 2 give pictures 1, 2 and 3, and area 3
    // starts again at 1.
    buildHud({.backdrop = areaOf(m_level) % kBackdrops + 1});
    showTarget();
}

// The order counts: initMascot takes its height from m_topPanel, and toolBarSlot measures
// m_toolBar, so initPause can only run after this.
void GameKernel::buildHud(const HudStyle& style) {
    // The factor never falls below 1, so a narrow screen crops the art instead of shrinking it
    // away from the edges.
    const float widening = std::max(1.0f, MyUtils::stretch());
    m_background = add(Sprite::create(format("game/bg%d.png", style.backdrop)), kBackdropZ,
                       m_visSize.at(0.5f, 1));
    m_background->setAnchor({0.5f, 1});
    m_background->setScale(widening);

    m_topPanel = add(Sprite::create("game/bg.png"), style.topPanelZ,
                     m_visSize.centre() + Vec2(0, 390 + bannerHeight() / 2));
    m_topPanel->setAnchor({0.5f, 1});
    m_topPanel->setScale(style.topPanelScale * widening);

    initMascot();
    initMovePanel(style);
    initBottomBar(style);
}

void GameKernel::initMascot() {
    m_mascot = add(SpinAnimation::create("petskin", Mascot::kIdle, Play::Loop), kMascotZ,
                   {150, m_topPanel->position().y + 15});
    m_mascot->add(Sprite::create("game/cushion.png"), -1);
    // Dividing the smaller width by the larger keeps the ratio at 1 or less on either kind of
    // screen: one a quarter wider than the design gives 0.8, and so does one a fifth narrower. The
    // mascot then shrinks further by the share of the height that the banner takes.
    const auto [narrower, wider] = std::minmax(m_visSize.width, kDesignSize.width);
    m_mascot->setScale(narrower / wider * (1 - bannerHeight() / kDesignSize.height));
    m_mascot->setOffset(kMascotSeat);
    dressFoxAsChosen(m_mascot);
}

void GameKernel::initMovePanel(const HudStyle& style) {
    m_movePanel = add(Sprite::create("game/move.png"));
    m_movePanel->setScale(m_boardScale);
    // Half the scaled panel is taken off the screen's top right corner, so the margins are
    // measured from the panel's edge and not from its middle.
    m_movePanel->setPosition(m_visSize.at(1, 1) - m_movePanel->size().centre() * m_boardScale -
                             Vec2(style.movePanelMargin, 30));
    const auto addLabel = [this](const std::string& text, TextStyle textStyle, Vec2 position) {
        return m_movePanel->add(Label::create(text, std::move(textStyle)), 0, position);
    };

    TextStyle movesStyle = gameFont(64, {}, {239, 239, 219});
    movesStyle.shadow = {{30, 30, 30, 200}, {1, -3}};
    movesStyle.fitWidth = 88;
    m_movesLabel = addLabel(std::to_string(m_moves), movesStyle, {130, 85});
    m_movesLabel->setName("m_moveLabel");
    addLabel(format("lv.%d", m_level), gameFont(20, {}, {100, 42, 42, 225}), {100, 25});
    m_scoreLabel = addLabel("score:0", gameFont(20, {kRust, 2}), {100, -10});

    const Vec2 bar{100, style.scoreBarY};
    m_movePanel->add(Sprite::create("game/jindutiao_.png"), 0, bar);
    m_scoreBar = m_movePanel->add(ProgressBar::create("game/jindutiao.png"), 0, bar);
    initStar();
}

void GameKernel::initBottomBar(const HudStyle& style) {
    // The banner's height is the floor for all that stands at the bottom of the screen.
    const Vec2 bannerTop{m_visSize.width / 2, bannerHeight()};
    const float barScale = style.toolBarShrinks ? m_boardScale : 1;
    m_toolBar = add(Sprite::create("game/diban.png"), kToolBarZ,
                    bannerTop + Vec2(0, (1 - barScale) * kToolBarHalfHeight));
    m_toolBar->setAnchor({0.5f, 0});
    m_toolBar->setScale(barScale);

    auto* frame = add(Sprite::create("level/xidlian.png"), kBannerZ, bannerTop);
    // With the anchor on its lower edge, the half turn swings the frame down from the banner's
    // top, behind the banner.
    frame->setAnchor({0.5f, 0});
    frame->setRotation(180);
    frame->setScale(1.5f);

    add(createBannerTitle(), kBannerZ, bannerTop * Vec2(1, 0.4f));
}

// Where a button waits below the screen, in eighths of the booster bar from its left end.
Vec2 GameKernel::toolBarSlot(float eighths) const {
    const float width = m_toolBar->size().width * m_boardScale;
    // Slot 4 is the middle of the screen and slot 7, used by the pause button, lies an eighth of
    // the bar short of its right end. The y is negative, so the button starts out of sight.
    return {(m_visSize.width - width) / 2 + eighths / 8 * width, -kToolBarHalfHeight};
}

Vec2 GameKernel::movesCounterPoint() const {
    // The label's position is in the panel's own coordinates, so it goes through window
    // coordinates to reach the board's.
    return toLocal(m_movePanel->toWindow(m_movesLabel->position()));
}

void GameKernel::initPause() {
    m_pauseButton = add(Button::create("game/btn_set.png"), kToolBarZ, toolBarSlot(7));
    m_pauseButton->setName("pause");
    m_pauseButton->setScale(m_boardScale);
    // Touch stays off until startPlay, or a booster's guide, has finished the opening.
    m_pauseButton->setTouchable(false);
    Node* symbol =
        m_pauseButton->add(Sprite::create("game/btn_set1.png"), 0, m_pauseButton->size().centre());

    // The handler can hold symbol as a bare pointer because it is a child of the button. Taps
    // count only on release, and only while the board accepts input.
    m_pauseButton->onTouch([this, symbol](Widget*, TouchEvent event) {
        if (event != TouchEvent::Ended || !m_inputOn || m_won) return;
        // A quick second tap would otherwise run two scalings on the symbol at once.
        symbol->stopActions();
        symbol->run(sequence(scaleTo(0.1f, 0.95f), scaleTo(0.1f, 0.97f), scaleTo(0.1f, 0.95f)));
        openPopup(this, SetLayer::create(), PopupTag::Settings);
    });
}

void GameKernel::updatedog() {
    // About half of the calls leave the mascot as it is, so that it does not fidget on a fixed
    // beat.
    if (m_won || randomBelow(2) == 0) return;
    m_mascot->setMix(Mascot::kIdle, Mascot::kFidget, 0.3f);
    m_mascot->setMix(Mascot::kFidget, Mascot::kIdle, 0.3f);
    // Idle is queued behind the single fidget, so the mascot returns to its loop by itself; the
    // mixes blend both changes over 0.3 seconds.
    m_mascot->queue(Mascot::kFidget, Play::Once);
    m_mascot->queue(Mascot::kIdle, Play::Loop);
}

// checkGame uses this to decide whether a won board still has pieces to set off.
bool GameKernel::hasSpecial() const {
    return std::ranges::any_of(
        cellsByRow(), [this](Cell cell) { return m_boxes[cell] && !m_boxes[cell]->isPlain(); });
}
