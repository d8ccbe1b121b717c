// The board's side of the offers of more moves, and the video button that it shows during play.
#include "Classes/game/ContinueOffers.h"
#include "Classes/game/GameKernel.h"
#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"

namespace {

constexpr int kGiftCoverZ = 122;
constexpr int kVideoButtonZ = 200;
constexpr int kMovesAtVideoButton = 5;

// From the window's top right corner.
constexpr Vec2 kWarningPlace{-100, -360};
constexpr Vec2 kVideoPlace{-50, -250};
constexpr float kOffScreenX = 120;

}  // namespace

void GameKernel::fuhuogift() {
    m_reviveOffered = true;
    m_mascot->setMix(Mascot::kIdle, Mascot::kCheer, 0.1f);
    m_mascot->queue(Mascot::kCheer, Play::Loop);
    make<ReviveGift>(*this);
}

void GameKernel::showVideoOutofMove() {
    m_mascot->setMix(Mascot::kCheer, Mascot::kIdle, 0.1f);
    m_mascot->queue(Mascot::kIdle, Play::Loop);
    make<OutOfMovesOffer>(*this);
}

// The pack has been stored already. Its moves come only while the player still waits for some.
void GameKernel::buySuccess(int item, int /*result*/) {
    SDKUtil::getInstance()->addUserEvent("bonus", "fuhuo_gift_pay");
    if (m_toolCount[Tool::kSpoon] != Tool::kLocked) {
        m_toolCount[Tool::kSpoon] = PropSystem::getInstance()->tool1;
        showToolCount(Tool::kSpoon);
    }
    ContinueOffer* offer = ContinueOffer::on(*this);
    if (!offer || !offer->settle()) return;
    offer->stopActions();

    const ReviveGift::Pack& pack = ReviveGift::packOf(item);
    const std::vector<ShownItem> items{{kBoosterPictures[Tool::kSpoon], timesText(pack.tools)},
                                       {kBoosterPictures[Tool::kHammer], timesText(pack.tools)},
                                       {kCoinPicture, timesText(pack.coins)}};
    const ShowStyle style{.itemHold = 1.2f,
                          .raysZ = kGiftCoverZ + 1,
                          .itemZ = kGiftCoverZ + 2,
                          .sound = "music/get_prop.mp3",
                          .font = gameFont(32, {kOutlineGreen, 3})};
    coverFor(this, kItemInterval * items.size(), 100, kGiftCoverZ);
    showItems(this, items, style, [this, offer = Ptr(offer)] {
        offer->dismiss();
        add5Step();
    });
}

// Whoever asked for the video is rewarded by its own callback.
void GameKernel::videoResult() {
    AudioUtils::playSound("music/spill.mp3");
}

// A warning slides in at five moves, and comes back as a video button if a video is ready.
void GameKernel::hasVideo(int moves) {
    if (moves != kMovesAtVideoButton || std::exchange(m_plus5Offered, true)) return;
    const auto onBoard = [this](Vec2 fromCorner) {
        return m_visSize.centre() + (m_visSize.centre() + fromCorner) / m_boardScale;
    };
    const auto offScreen = [=](Vec2 place) { return onBoard({kOffScreenX, place.y}); };
    const auto slideIn = [=](Vec2 place) {
        return ease(Ease::backOut, moveTo(0.5f, onBoard(place)));
    };

    Button* button = m_plus5Button = m_boardNode->add(Button::create("game/5moves.png"),
                                                      kVideoButtonZ, offScreen(kWarningPlace));
    button->setName("video_moves");
    button->setTouchable(false);
    const Action slideOut = ease(Ease::backIn, moveTo(0.5f, offScreen(kWarningPlace)));
    const Action comeBack = sequence(
        call([button] { button->setPicture("game/video3.png"); }), placeAt(offScreen(kVideoPlace)),
        slideIn(kVideoPlace),
        call([this, button] { MyUtils::onTap(button, [this] { watchVideoForMoves(); }); }));

    button->run(sequence(slideIn(kWarningPlace), delay(2), call([=] {
                             if (!SDKUtil::getInstance()->hasVideo()) return button->run(slideOut);
                             AudioUtils::playSound("music/5left.mp3");
                             button->run(sequence(slideOut, comeBack));
                         })));
}

void GameKernel::watchVideoForMoves() {
    if (!m_inputOn || m_won) return;
    const bool hard = isHardStage();
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->addUserEvent("event", hard ? "arena_5moves_prop_click" : "5moves_ad_click");
    const auto reward = [=, this] {
        // Once the moves have run out, the popups' offers have taken the place of this one.
        if (!m_plus5Button || !(m_inputOn || isTurnRunning())) return;
        removeVideoButton();
        sdk->addUserEvent("bonus", hard ? "arena_5moves_prop_get" : "5moves_ad_get");
        add3Step();
    };
    sdk->playVideo(m_plus5Button, reward, VideoType::Moves5);
}

void GameKernel::removeVideoButton() {
    if (m_plus5Button) std::exchange(m_plus5Button, nullptr)->remove();
}
