// The seasonal event's button. The event runs in cycles of up to two days, in each of which won
// levels bring bells towards three boxes.
#include <algorithm>

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/map/home/HomeRules.h"
#include "Classes/layer/rewards/ChristmasLayer.h"
#include "Classes/layer/rewards/FreeRewardLayer.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/scene/ProgressBar.h"

namespace {

constexpr int kCycleDays = 2;
constexpr int kBellFlightDays = 30;
constexpr int kBellZ = 521;

// Counts the event's last day as 0, so a negative number means that it is over.
int daysLeft() {
    return Global::getInstance()->christmasEndDay - TimeRecorder::getTodayDays();
}

ChristmasSaveData& progress() {
    return *DataManager::getInstance()->GetChristamasData();
}

// Opens the event's page unasked, for a new cycle or a filled box. Unlike a tap on the button, it
// also calls ShowUI and opentouch(false).
void announceEvent() {
    openOnMap<ChristmasLayer>(PopupTag::LevelStart);
    UIManager::getInstance()->ShowUI();
    LevelScene::myLevelScene->opentouch(false);
}

void forgetEvent() {
    // Without bells there is nothing to wipe, which spares a save at each visit after the event.
    if (progress().targetNum < 1) return;
    progress() = {};
    DataManager::getInstance()->getFreeReward() = 0;
    DataManager::getInstance()->saveData();
}

// A cycle that ends too far ahead was begun under a wrong clock.
bool isCycleRunning() {
    const int daysToGo = Global::getInstance()->christmasRoundDay - TimeRecorder::getTodayDays();
    // The last day of a cycle gives 0 and the day before it 1; a cycle that has passed gives a
    // negative number.
    return daysToGo >= 0 && daysToGo < kCycleDays;
}

// The last cycle ends with the event.
void beginCycle() {
    Global* global = Global::getInstance();
    // The remainder makes cycles end when an even number of days is left. With 3 days left the
    // cycle ends tomorrow, and the next one covers days 1 and 0; with 4 left it lasts for today
    // alone. The caller has made sure that daysLeft is not negative.
    global->christmasRoundDay = TimeRecorder::getTodayDays() + daysLeft() % kCycleDays;
    TimeRecorder::saveActiveDays(global->christmasKey, global->christmasRoundDay);
    progress() = {};
    DataManager::getInstance()->saveData();
    announceEvent();
}

bool isNewGiftDay() {
    return !TimeRecorder::isSameDate(Global::getInstance()->freeGiftKey);
}

}  // namespace

void MainLayer::InitChristmasActive() {
    m_eventButton = m_panel->child<Button>("Button_christmas");
    m_bellCount = m_eventButton->add(Label::create("", {.font = "fonts/greenfon/font.fnt"}), 25,
                                     m_eventButton->child("Text_num")->position());
    m_bellCount->setScale(0.72f);
    MyUtils::onTap(m_eventButton, [] { openOnMap<ChristmasLayer>(PopupTag::LevelStart); });

    // Below this level there is no timer either, so the free gifts button keeps the state that
    // initLeftUi gave it.
    if (m_level < Unlock::Event) return m_eventButton->setVisible(false);
    updataChristmasbtn(false);
    schedule(&MainLayer::updataChristmas, 1);
}

// Brings the button in line with the calendar. The order matters: a new cycle clears the bells
// before the countdown and the count are drawn. Announce is true when a bell has just landed; the
// timer and the setup pass false, so a full box does not reopen its page at each refresh.
void MainLayer::updataChristmasbtn(bool announce) {
    const bool running = daysLeft() >= 0 && daysLeft() < Global::getInstance()->christmasDays;
    m_eventButton->setVisible(running);
    // Covers the time before the event as well as after it, and both take the free gifts away too.
    if (!running) {
        forgetEvent();
        m_left.show("Button_freereward", false);
        return;
    }
    if (!isCycleRunning()) beginCycle();
    refreshFreeGifts();
    showEventCountdown();
    showBells(announce);
}

// Redraws the countdown each second and does the full refresh when the day changes, which is also
// when a new cycle can begin under an open map. After the event it stops itself with one last
// refresh.
void MainLayer::updataChristmas() {
    if (daysLeft() < 0) {
        unschedule(&MainLayer::updataChristmas);
        return updataChristmasbtn(false);
    }
    showEventCountdown();
    if (isNewGiftDay()) updataChristmasbtn(false);
}

void MainLayer::refreshFreeGifts() {
    if (TimeRecorder::beginsDay(Global::getInstance()->freeGiftKey)) {
        DataManager::getInstance()->getFreeReward() = 0;
        DataManager::getInstance()->saveData();
    }
    if (!hasFreeGiftsLeft()) {
        m_left.show("Button_freereward", false);
    } else if (m_level >= Unlock::FreeGifts && LevelScene::main_video_shou % 5 == 2) {
        // Reached at counts 2, 7, 12 and so on, while gifts are left. At other counts the button
        // stays as it was.
        m_left.show("Button_freereward", true);
        openOnMap<FreeRewardLayer>(PopupTag::FreeGifts);
    }
}

void MainLayer::showEventCountdown() {
    if (!isCycleRunning()) return;
    // The closing day counts in full, hence the 1. If the cycle ends tomorrow and it is 10:00, two
    // days less 36,000 seconds leave 136,800, or 38 hours.
    const int days = Global::getInstance()->christmasRoundDay - TimeRecorder::getTodayDays() + 1;
    m_eventButton->child<Label>("Text_time")
        ->setText(eventCountdownText(days * kSecondsPerDay - TimeRecorder::getCurTime()));
}

// The entries of kBellsForClaim are running totals, so a box's own goal is the difference between
// two neighbours. If they were 5 and 12, the box would need 7, and 9 landed bells would show as
// 4/7.
void MainLayer::showBells(bool announce) {
    const int claims = progress().getNum;
    // Before the first claim the first box is shown with no bells, and past the last box the index
    // must still stay inside the table.
    const int box = std::clamp(claims, 1, kEventBoxes);
    const int spent = kBellsForClaim[box - 1];
    const int needed = kBellsForClaim[box] - spent;
    // Bells still waiting to fly are left out, so the count rises when they land.
    const int landed = progress().targetNum - Global::getInstance()->christmasNewBell;
    const int gathered = claims < 1 ? 0 : landed - spent;
    const int shown = std::clamp(gathered, 0, needed);

    m_bellCount->setText(format("%d/%d", shown, needed));
    m_eventButton->child<ProgressBar>("lodingbar")
        ->setPercent(100.0f * static_cast<float>(shown) / static_cast<float>(needed));
    m_eventButton->child<ImageView>("box1")->setPicture(format("christmas/box_%d.png", box));
    // With every box claimed the button goes, though updataChristmasbtn has just shown it.
    if (claims > kEventBoxes) {
        m_eventButton->setVisible(false);
    } else if (announce && gathered == needed) {
        announceEvent();
    }
}

// Flies the newly won bells to the event button as one picture and returns the flight's length in
// seconds, or 0 if nothing flies, so that newlevel can delay its greeting.
float MainLayer::FlyChristmasTarget() {
    Global* global = Global::getInstance();
    if (daysLeft() < 0 || daysLeft() >= kBellFlightDays || m_level < Unlock::Event) return 0;
    if (global->christmasNewBell < 1 || progress().targetNum > kBellsForClaim.back()) return 0;

    Sprite* bell =
        add(Sprite::create("christmas/shendans.png"), kBellZ, placeOf(m_playButton, {0, 150}));
    bell->setName("shengdanshu");
    bell->setScale(0);
    bell->add(createRays(0.3f), -1, bell->size().centre());
    const auto land = [this, global] {
        catchOn(m_eventButton);
        // Must be cleared before the refresh, because showBells subtracts it; otherwise the new
        // bells would stay uncounted and could not fill the box.
        global->christmasNewBell = 0;
        updataChristmasbtn(true);
    };
    Action flight = sequence(
        delay(0.2f), together(moveBy(0.3f, {0, 150}), popTo(0.3f, 1.3f)), delay(0.5f),
        together(ease(Ease::backIn, moveTo(0.5f, placeOf(m_eventButton))), scaleTo(0.5f, 0.8f)),
        call(land), removeSelf());
    // Measured before the action is moved into run. The steps add up to 0.2 + 0.3 + 0.5 + 0.5 =
    // 1.5 seconds.
    const float seconds = flight.duration();
    bell->run(std::move(flight));
    return seconds;
}
