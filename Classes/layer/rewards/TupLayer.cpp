/*
 * Gives a one-time gift for a visit to the social page. visitPage stores the gift, sends the
 * player out, and a moment later buySuccess takes the button off the home page and closes the
 * popup.
 */
#include "Classes/layer/rewards/TupLayer.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr Frames kOpening{0, 35};
constexpr Frames kClosing{50, 70};
// Used for the fly-in and for buySuccess alike, so the gift sets off as the popup starts to close.
constexpr float kSecondsToReward = 0.2f;

}  // namespace

bool TupLayer::init() {
    if (!BaseLayer::init()) return false;
    popIn("csb/tup_layer.csb", kOpening);
    onTapUnlessBusy(m_root->child<Button>("bg/Button_x"), [this] { close(); });
    onTapUnlessBusy(m_root->child<Button>("bg/Button_ok"), [this] { visitPage(); });
    joinQueue();
    return true;
}

// The reward is stored first, as the game may not survive its time in the background.
void TupLayer::visitPage() {
    // Tells close() that a gift is on its way; it stays false when the popup is left by its x.
    m_given = true;
    holdBusyForFlyIn(this);
    key::pageLiked.set(true);
    key::likeRewardTaken.set(true);
    kLikeGift.grantItems();
    kLikeGift.flyInAfter(kSecondsToReward);

    blockTouches();
    SDKUtil::getInstance()->gotoFB();
    after(kSecondsToReward, [this] { buySuccess(); });
}

void TupLayer::buySuccess() {
    if (MainLayer* home = LevelScene::homePage()) home->cleanBtn(HomeButton::LikePage);
    SDKUtil::getInstance()->addUserEvent("bonus", "fuhuo_gift_pay");
    close();
}

void TupLayer::close() {
    closeBusy(kClosing, m_given);
}
