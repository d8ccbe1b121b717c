/*
 * Hands out the day's gifts one at a time. The shared count behind `nextGift` is the whole state
 * of the ladder: rungs below it are taken, the one equal to it is open and those above are locked.
 * A tap takes the first gift at once and sends the others through a video, and both ways meet in
 * `takeGift`, which raises the count, pays and closes after a short animation.
 */
#include "Classes/layer/rewards/FreeRewardLayer.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/rewards/SeasonalEvent.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/layer/widgets/GiftTip.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/TimeRecorder.h"

namespace {

constexpr const char* kGiftEvents[kFreeGiftsPerDay] = {
    "gift_freecoin_50", "gift_video1", "gift_video2", "gift_video3", "gift_video4", "gift_video5"};
constexpr float kTipAnchors[kFreeGiftsPerDay] = {0.69f, 0.63f, 0.57f, 0.51f, 0.45f, 0.39f};

// Returns a reference into the player's data, so raising or assigning it changes the saved count
// itself and every open ladder sees it.
int& nextGift() {
    return DataManager::getInstance()->getFreeReward();
}

}  // namespace

bool FreeRewardLayer::init() {
    if (!BaseLayer::init()) return false;
    m_day = TimeRecorder::getActiveDays(Global::getInstance()->freeGiftKey);
    // A negative count would match no rung and leave all of them locked.
    nextGift() = std::max(nextGift(), 0);
    popIn("csb/FreeRewardLayer.csb", {});
    m_panel = m_root->child("bg");
    onTap(m_panel->child<Button>("Button_close"), [this] { close(); });
    for (int gift = 0; gift < kFreeGiftsPerDay; ++gift) initRung(gift);
    showRungs();
    schedule(&FreeRewardLayer::showRungs, 0);
    joinQueue();
    updata();
    schedule(&FreeRewardLayer::updata, 1);
    return true;
}

Node* FreeRewardLayer::rung(int gift) {
    return m_panel->child(format("ban%d", gift + 1));
}

void FreeRewardLayer::initRung(int gift) {
    onTap(rung(gift)->child<Button>("Button_box"), [this, gift] { ShowReward(gift); });
    onTap(rung(gift)->child<Button>("Button_claim"), [this, gift] { tapClaim(gift); });
}

// Every frame, since a second ladder may wait in the queue while a gift is taken from the first.
void FreeRewardLayer::showRungs() {
    for (int gift = 0; gift < kFreeGiftsPerDay; ++gift) {
        rung(gift)->child("Button_claim/clock")->setVisible(gift > nextGift());  // its padlock
        if (gift < nextGift()) showTaken(gift);
    }
}

void FreeRewardLayer::showTaken(int gift) {
    rung(gift)->child("Button_claim")->setVisible(false);
    rung(gift)->child("gou")->setVisible(true);
}

void FreeRewardLayer::updata() {
    m_panel->child<Label>("time/Text")->setText(resetText(TimeRecorder::GetRemainingTime()));
    // Closing while it still waits in the queue would hand over in another popup's name.
    if (m_day != TimeRecorder::getTodayDays() && isVisible()) close();
}

void FreeRewardLayer::ShowReward(int gift) {
    showGiftTip(m_tip, rung(gift)->child("Button_box"), format("freereward/wp_0%d.png", gift + 1),
                kTipAnchors[gift]);
}

void FreeRewardLayer::tapClaim(int gift) {
    const ToastSpot toast = ToastSpot::middleOf(m_panel);
    // Only the gift whose turn it is can be taken. With two gifts gone the count is 2, so the
    // third rung answers and the fourth says it is locked.
    if (gift != nextGift()) return toast.say("The reward has been locked!");
    if (gift == 0) return takeGift();
    offerVideo(this, {VideoType::FreeReward, "free_reward_ad_click"}, toast,
               [this] { videoResult(); });
}

void FreeRewardLayer::videoResult() {
    SDKUtil::getInstance()->addUserEvent("event", "free_reward_ad_get");
    takeGift();
}

void FreeRewardLayer::takeGift() {
    // The count may have moved on while the video ran, so it is checked before it is used as an
    // index. `m_taken` then holds this popup to a single gift.
    if (nextGift() >= kFreeGiftsPerDay || std::exchange(m_taken, true)) return;
    blockTouches();
    // With the count raised, the next `showRungs` would hide the button at once and cut off its
    // shrinking.
    unschedule(&FreeRewardLayer::showRungs);
    // Keeps the index of the gift being taken and moves the count on in one step, before anything
    // is paid.
    const int gift = nextGift()++;
    kFreeGifts[gift].handToMap();
    SDKUtil::getInstance()->FirebaselogEvent("Free_Christmas_GIft", kGiftEvents[gift], "1");

    rung(gift)->child("Button_claim")->run(shrinkTo(0.4f, 0));
    // The tick waits for the button to finish shrinking, then stays for 0.2 seconds, so the popup
    // closes 0.6 seconds after the tap.
    run(sequence(delay(0.4f), call([this, gift] { showTaken(gift); }), delay(0.2f),
                 call([this] { close(); })));
    MainLayer* home = LevelScene::homePage();
    // The home page's button changes only when the sixth gift is gone; until then there is still
    // one to fetch.
    if (home && nextGift() == kFreeGiftsPerDay) home->updataChristmasbtn(false);
}

void FreeRewardLayer::close() {
    popOutOfQueue();
}
