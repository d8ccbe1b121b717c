/*
 * Offers the comeback gift plain or, after a video, multiplied, and closes once it is taken. The
 * free button calls getReward directly, while offerDouble hands the video's outcome to
 * videoResult. The popup joins the queue in init and leaves it when the closing animation ends.
 */
#include "Classes/layer/map/OffLineLayer.h"

#include "Classes/layer/widgets/GiftToss.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"

namespace {

constexpr Frames kOpening{0, 30};

}  // namespace

bool OffLineLayer::init() {
    if (!BaseLayer::init()) return false;
    popIn("csb/offlinelayer.csb", kOpening);
    auto* doubleButton = m_root->child<Button>("bg/Button_double");
    addVideoSparkle(doubleButton, "animation2");
    onTapUnlessBusy(doubleButton, [this] { offerDouble(); });
    onTapUnlessBusy(m_root->child<Button>("bg/Button_free"), [this] { getReward(1); });
    // Hidden, so that the player takes one gift or the other.
    m_closeButton = m_root->child<Button>("bg/Button_x");
    m_closeButton->setVisible(false);
    onTapUnlessBusy(m_closeButton, [this] { close(); });
    joinQueue();
    return true;
}

void OffLineLayer::offerDouble() {
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->addUserEvent("event", "offline_ad_click");
    sdk->playVideo(this, &OffLineLayer::videoResult, VideoType::OffLine);
}

void OffLineLayer::getReward(int multiplier) {
    // A second call while the popup closes would give the gift again.
    if (isClosing()) return;
    // Held until the end of the closing animation, where close releases it.
    holdBusy(this);
    key::comebackGiftTaken.set(true);
    SDKUtil::getInstance()->addUserEvent("bonus", "offline_ad_get");
    m_closeButton->run(fadeOut(0.8f));

    const int carrots = amount::kCounts.times(kComebackCarrots, multiplier);
    const Reward gift = kComebackGift.times(multiplier);
    DataManager::getInstance()->setLoBo(1, carrots);
    // The time is shown in whole minutes, so 1800 seconds read "30:00".
    tossGift(gift, {{{kCarrotPicture, timesText(carrots)},
                     {kLifePicture, format("%d:00", gift.unlimitedSeconds / kSecondsPerMinute)},
                     {kCoinPicture, timesText(gift.coins)}}});
    close();
}

void OffLineLayer::close() {
    blockTouches();
    Close();
    // Leaving the queue waits for the animation, so this popup keeps its place until it is out of
    // view.
    popOut(
        [this] {
            releaseBusy(this);
            leaveQueue();
        },
        0.1f);
}
