/*
 * Shows how far the bells have come and pays out the claim that is due. The saved cycle holds the
 * two numbers everything is drawn from: bells collected and claims taken. Every payout ends in
 * `GetReward`, which raises the claim count before it pays and closes the popup, while a tick each
 * second runs the countdown and closes the popup when the cycle ends.
 */
#include "Classes/layer/rewards/ChristmasLayer.h"

#include <algorithm>

#include "Classes/layer/flow/PlayLayer.h"
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/rewards/SeasonalEvent.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/layer/widgets/GiftTip.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/scene/ProgressBar.h"

namespace {

constexpr float kTipAnchors[kEventBoxes] = {0.5f, 0.5f, 0.81f};
// Three boxes share the bar, so a full one stands at 99.9.
constexpr float kPercentPerBox = 33.3f;

ChristmasSaveData& cycle() {
    return *DataManager::getInstance()->GetChristamasData();
}

// A damaged save may hold any number.
int claimsTaken() {
    return std::clamp(cycle().getNum, 0, kEventClaims);
}

// The boxes stand evenly along the bar, though each takes more bells than the last.
float barPercent(int bells) {
    float boxes = 0;
    // Each stretch between two claims adds at most 1. If one claim took 10 bells and the next 30,
    // then 20 bells would fill half of that stretch. Claim 0 has no stretch of its own, so the
    // loop starts at 1.
    for (int claim = 1; claim < kEventClaims; ++claim) {
        const int from = kBellsForClaim[claim - 1];
        const int needed = kBellsForClaim[claim] - from;
        boxes +=
            static_cast<float>(std::clamp(bells - from, 0, needed)) / static_cast<float>(needed);
    }
    return kPercentPerBox * boxes;
}

int secondsToEndOf(int day) {
    // For today this is just what is left of the day, and each later day adds a whole one. A day
    // gone by comes out negative, which `updata` raises to 0.
    return (day - TimeRecorder::getTodayDays()) * kSecondsPerDay + TimeRecorder::GetRemainingTime();
}

}  // namespace

bool ChristmasLayer::init() {
    if (!BaseLayer::init()) return false;
    m_lastDay = Global::getInstance()->christmasRoundDay;
    initUi();
    showBoxes();
    // Before the first claim the panel keeps the look its layout gives it.
    if (claimsTaken() > 0) showNextStep();
    joinQueue();
    updata();
    schedule(&ChristmasLayer::updata, 1);
    return true;
}

void ChristmasLayer::initUi() {
    popIn("csb/ChristmasLayer.csb", {});
    m_panel = m_root->child("bg");
    onTap(m_panel->child<Button>("Button_close"), [this] { close(); });
    onTap(m_panel->child<Button>("Button_start"), [this] { tapStart(); });
    onTap(m_panel->child<Button>("Button_claim"), [this] { claimBox("chest%d_claim", 1); });
    onTap(m_panel->child<Button>("Button_double"), [this] { tapDouble(); });
    for (int i = 0; i < kEventBoxes; ++i) onTap(box(i), [this, i] { ShowReward(i); });
}

Button* ChristmasLayer::box(int index) {
    return m_panel->child<Button>(format("barbg/Button_%d", index + 1));
}

void ChristmasLayer::showBoxes() {
    const int claims = claimsTaken();
    for (int i = 0; i < kEventBoxes; ++i) {
        // The first claim is the free gift and has no box, so box 0 counts as opened only once two
        // claims are taken.
        const bool opened = claims > i + 1;
        box(i)->setVisible(!opened);
        m_panel->child(format("barbg/gou%d", i + 1))->setVisible(opened);
    }
    m_panel->child<ProgressBar>("barbg/LoadingBar")
        ->setPercent(claims > 0 ? barPercent(cycle().targetNum) : 0);
}

void ChristmasLayer::showNextStep() {
    auto* start = m_panel->child<Button>("Button_start");
    auto* message = m_panel->child<Label>("Text");
    // This has to be asked first: the last branch uses the claims taken as an index into
    // `kBellsForClaim`, and that must stay below `kEventClaims`.
    if (claimsTaken() == kEventClaims) {
        start->setVisible(false);
        message->setText("Christmas Rewards is ended! \n We will be back!");
    } else if (isCanGetReward()) {
        start->setVisible(false);
        m_panel->child("Button_claim")->setVisible(true);
        m_panel->child("Button_double")->setVisible(true);
        message->setText("Amazing! You can claim \nthe reward now!");
    } else {
        start->setPicture("christmas/btn_play.png");
        message->setText(format("Pass levels to get next reward \nwith %d Bells!",
                                kBellsForClaim[claimsTaken()] - cycle().targetNum));
    }
}

void ChristmasLayer::updata() {
    const int seconds = std::max(secondsToEndOf(m_lastDay), 0);
    m_panel->child<Label>("timebg/timetext")->setText(eventCountdownText(seconds));
    // Closing while it still waits in the queue would hand over in another popup's name.
    if (seconds == 0 && isVisible()) close();
}

void ChristmasLayer::ShowReward(int index) {
    showGiftTip(m_tip, box(index), format("christmas/libao_0%d.png", index + 1),
                kTipAnchors[index]);
}

bool ChristmasLayer::isCanGetReward() const {
    // One popup pays once, and only for the cycle it was opened in. If the home page has moved on
    // to another round, the bells in the save no longer belong to what is on show.
    if (m_claimed || m_lastDay != Global::getInstance()->christmasRoundDay) return false;
    // The count is compared before it serves as an index, so a finished cycle never reads past the
    // last claim.
    return claimsTaken() < kEventClaims && cycle().targetNum >= kBellsForClaim[claimsTaken()];
}

void ChristmasLayer::tapStart() {
    // The same button takes a gift that is due and otherwise leads on to the next level.
    if (isCanGetReward()) return GetReward(1);
    openPopup(LevelScene::myLevelScene, PlayLayer::create(), PopupTag::LevelStart);
    close();
}

void ChristmasLayer::tapDouble() {
    offerVideo(this, {VideoType::ChristmasDouble, ""}, ToastSpot::middleOf(m_panel),
               [this] { videoResult(); });
}

void ChristmasLayer::videoResult() {
    SDKUtil::getInstance()->addUserEvent("event", "free_reward_ad_get");
    claimBox("chest%d_video", 2);
}

void ChristmasLayer::claimBox(const char* event, int multiplier) {
    // Asked again here because a video ends long after its tap, and the claim may be gone or the
    // cycle over by then.
    if (!isCanGetReward()) return;
    // Logged before `GetReward` raises the count, so the second claim is reported as chest1.
    SDKUtil::getInstance()->FirebaselogEvent("Christmas_Day", format(event, claimsTaken()), "1");
    GetReward(multiplier);
}

void ChristmasLayer::GetReward(int multiplier) {
    m_claimed = true;
    const int claim = claimsTaken();
    // Written from the clamped count, so a damaged number in the save is put right by the next
    // claim.
    cycle().getNum = claim + 1;
    // The free gift that begins a cycle is never doubled.
    kEventClaimRewards[claim].times(claim == 0 ? 1 : multiplier).handToMap();
    showBoxes();
    if (MainLayer* home = LevelScene::homePage()) home->updataChristmasbtn(false);
    close();
}

void ChristmasLayer::close() {
    popOutOfQueue();
}
