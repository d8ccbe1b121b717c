/*
 * Runs the daily ladder: it reads the saved step, waits out the time since the last claim and pays
 * one step per opening. `initData` decides whether the step can be claimed now; if not,
 * `updateTime` counts down each frame and brings the buttons in when the wait is over. Both the
 * plain tap and the video end in `getReward`, which pays, records the claim and closes.
 */
#include "Classes/layer/rewards/DailyLayer.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/GlobalSchedule.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/anim/Particles.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{50, 70};
constexpr float kClaimButtonDelay = 2;  // the video gets a head start
constexpr const char* kNotYetMessage = "Time is not yet available......";

constexpr int kLastStep = std::ssize(kDailySteps) - 1;

int secondsToWait() {
    const int elapsed = GlobalSchedule::getDailyPlayTimes(Global::getInstance()->dailyStamp);
    // Once the full wait has passed this stays at 0, which is what makes a step claimable.
    return std::max(GlobalSchedule::kDailyRewardSeconds - elapsed, 0);
}

void bringIn(Node* button, float wait) {
    // The button starts at no size and is shown only after the wait, so it can't be tapped early.
    button->setScale(0);
    button->run(sequence(delay(wait), show(), popTo(0.5f, 1)));
}

}  // namespace

bool DailyLayer::init() {
    if (!BaseLayer::init()) return false;
    initData();
    initUi();
    showLadder();
    joinQueue();
    return true;
}

void DailyLayer::initData() {
    key::dailyRewardSeen.set(true);
    // `recordClaim` stores the step after the one taken, so the seventh leaves 7 behind. That is
    // past the last index, 6, and the ladder begins again at 0.
    if (key::dailyRewardStep.get() > kLastStep) key::dailyRewardStep.set(0);
    step = key::dailyRewardStep.get();
    // The very first claim has no earlier one to wait for.
    claimable = step < 0 || secondsToWait() == 0;
}

void DailyLayer::initUi() {
    popIn("csb/daily_layer.csb", kOpening);
    m_panel = m_root->child("daily_bang");
    m_claimButton = m_panel->child<Button>("Button_get");
    m_videoButton = m_panel->child<Button>("Button_free");
    m_time = m_panel->child<Label>("time");
    onTap(m_claimButton, [this] { tapClaim(); });
    onTap(m_videoButton, [this] { tapVideo(); });
    onTap(m_panel->child<Button>("Button_x"), [this] { close(); });

    m_claimButton->setVisible(false);
    m_videoButton->setVisible(claimable);
    if (claimable) {
        // The two seconds start only at the last opening frame, while the video button is there
        // from the start.
        m_root->onFrame(kOpening.last, "open",
                        [this] { bringIn(m_claimButton, kClaimButtonDelay); });
    } else {
        // Scheduled before the first call, because `updateTime` takes itself off the schedule if
        // the wait has just run out. The direct call fills in the time without waiting for a
        // frame.
        schedule(&DailyLayer::updateTime, 0);
        updateTime();
    }
}

void DailyLayer::showLadder() {
    for (int taken = 0; taken < step; ++taken) rung("gou", taken)->setVisible(true);
    // At -1 no step has been reached yet, so nothing is ticked, framed or shown off.
    if (step < 0) return;
    lightFrame();
    showcasePrize();
}

// A step's frame is its "kuang", its prize its "jiang" and its tick its "gou".
Node* DailyLayer::rung(const char* part, int index) {
    return m_panel->child(format("%s%d", part, index + 1));
}

void DailyLayer::lightFrame() {
    m_panel->child<ImageView>(format("kuang%d", step + 1))
        ->setPicture(step == kLastStep ? "daily/kuang4.png" : "daily/kuang2.png");
}

void DailyLayer::showcasePrize() {
    Node* prize = rung("jiang", step);
    const Vec2 centre = prize->size().centre();
    Sprite* glow = prize->add(Sprite::create("daily/guang.png"), -1, centre);
    glow->setScale(0.6f);
    glow->run(forever(rotateBy(3, -360)));
    prize->add(Particles::create("lizi/daoju_star.plist"), 0, centre);
    const auto burst = [prize] { burstOn(prize); };
    prize->run(sequence(delay(0.4f), call(burst), scaleTo(0.2f, 1.3f),
                        ease(Ease::elasticOut(0.2f), scaleTo(0.8f, 1))));
}

void DailyLayer::updateTime() {
    const int seconds = secondsToWait();
    m_time->setText(freshInText(seconds));
    if (seconds > 0) return;
    // Set before the buttons come in, since both taps refuse with a message until then.
    claimable = true;
    unschedule(&DailyLayer::updateTime);
    bringIn(m_claimButton, kClaimButtonDelay);
    bringIn(m_videoButton, 0);
}

void DailyLayer::tapClaim() {
    if (claimable) return getReward(1);
    ToastSpot{m_panel, {m_panel->size().width / 2, m_panel->position().y}}.below().say(
        kNotYetMessage);
}

void DailyLayer::tapVideo() {
    const ToastSpot toast = ToastSpot::at(m_videoButton).below();
    if (!claimable) return toast.say(kNotYetMessage);
    offerVideo(this, {VideoType::Daily, "daily_ad_click"}, toast, [this] { videoResult(); });
}

void DailyLayer::videoResult() {
    SDKUtil::getInstance()->addUserEvent("bonus", "daily_ad_get");
    getReward(2);
}

void DailyLayer::getReward(int multiplier) {
    // Clearing the flag as it is read lets only one payout through, even if a video's result
    // arrives after a plain claim.
    if (!std::exchange(claimable, false)) return;
    AudioUtils::playSound("music/daily_open.mp3");
    // The very first claim comes in at -1 and takes step 0, 20 coins; `recordClaim` then stores 1.
    step = std::max(step, 0);
    kDailySteps[step].times(multiplier).handToMap();
    recordClaim();

    m_time->setText(clockText(GlobalSchedule::kDailyRewardSeconds));
    for (Node* button : {m_claimButton, m_videoButton}) {
        // A `bringIn` still waiting out its delay would otherwise show the claim button again
        // after it was hidden.
        button->stopActions();
        button->setVisible(false);
    }
    // Needed for the very first claim, when `showLadder` stopped before lighting a frame.
    lightFrame();
    if (MainLayer* home = LevelScene::homePage()) home->cleanBtn(HomeButton::Daily);
    close();
}

void DailyLayer::recordClaim() {
    // Tells `close` that this popup ends with a reward taken rather than dismissed.
    claimed = true;
    key::dailyRewardStep.set(step + 1);
    TimeRecorder::recordCurrentDate(key::dailyRewardDate);
    GlobalSchedule::Dailyreset();
    GlobalSchedule::setUserTime(key::backgroundAt);
    SDKUtil::getInstance()->firebaseSaveDate();
}

void DailyLayer::close() {
    closeBusy(kClosing, claimed);
}
