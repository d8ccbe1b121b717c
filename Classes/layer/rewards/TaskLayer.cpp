/*
 * Shows each daily quest as a row with a counter, a bar and a button, and pays carrots when a
 * finished one is tapped. init builds the rows from the stored quest state, then refreshes the
 * remaining time once a second. A tap goes to tapQuest, which claims a quest that is due and
 * otherwise offers a video or closes the popup. getReward marks the claim, pays it, and adds the
 * bonus when no quest is left to claim.
 */
#include "Classes/layer/rewards/TaskLayer.h"

#include <algorithm>
#include <ranges>

#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/scene/ProgressBar.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{90, 110};

struct Wage {
    int carrots;
    const char* event;
};

// Indexed by quest number from 0, so the order has to follow Quest's. A full day pays 1 + 2 + 2
// carrots and the bonus of 5, which makes 10.
constexpr Wage kWages[Quest::Count] = {
    {1, "quest_1_finish"}, {2, "quest_2_finish"}, {2, "quest_3_finish"}};
constexpr Wage kBonus{5, "quest_all_finish"};

void pay(const Wage& wage) {
    SDKUtil::getInstance()->addUserEvent("bonus", wage.event);
    DataManager::getInstance()->setLoBo(1, wage.carrots);
}

// The bonus has no flag of its own: it counts as paid as soon as every quest is claimed, both here
// and when the popup is opened again.
bool areAllClaimed() {
    return std::ranges::all_of(std::views::iota(0, int{Quest::Count}), Quest::isClaimed);
}

void showTicked(Node* prize, Node* tick) {
    prize->setVisible(false);
    tick->setVisible(true);
    tick->setOpacity(255);
}

// The prize pops, and the tick is stamped in its place.
void tickOff(Node* prize, Node* tick) {
    // Runs as the last step of the prize's sequence, once the prize has shrunk away. showTicked
    // makes the tick fully opaque, so it has to be cleared and enlarged again afterwards for the
    // stamp to start from nothing.
    const auto stamp = [prize, tick] {
        showTicked(prize, tick);
        tick->setOpacity(0);
        tick->setScale(3);
        tick->run(together(popTo(1, 1), fadeIn(0.3f)));
    };
    prize->run(
        sequence(scaleTo(0.1f, 1.3f), together(scaleTo(0.2f, 0), fadeOut(0.2f)), call(stamp)));
}

}  // namespace

bool TaskLayer::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    // Called once by hand, or the layout's own text would stand until the first tick a second
    // later.
    updateTime();
    schedule(&TaskLayer::updateTime, 1);
    joinQueue();
    return true;
}

void TaskLayer::initUi() {
    popIn("csb/task_layer.csb", kOpening);
    m_panel = m_root->child("bg");
    m_bonus = m_panel->child("glod");
    onTap(m_panel->child<Button>("Button_1"), [this] { close(); });
    for (int quest = 0; quest < Quest::Count; ++quest) {
        auto* button = row(quest)->child<Button>("Button_get");
        onTap(
            button, [this, quest] { tapQuest(quest); }, MyUtils::TouchCallBack);
        showProgress(quest);
        if (Quest::isClaimed(quest)) showTicked(button, row(quest)->child("gou"));
    }
    if (areAllClaimed()) showTicked(m_bonus->child("btn_luobo"), m_bonus->child("gou"));
}

// The layout numbers its rows from 1, so quest 0 is "kuang1".
Node* TaskLayer::row(int quest) {
    return m_panel->child(format("kuang%d", quest + 1));
}

void TaskLayer::showProgress(int quest) {
    const int target = tagetnum[quest];
    // Progress past the target is cut off: 7 towards a target of 5 shows "5/5" and a bar at 100
    // percent, and the equality test below still holds.
    const int done = std::min(Quest::progress(quest), target);
    row(quest)->child<Label>("Text_1")->setText(format("%d/%d", done, target));
    row(quest)
        ->child<ProgressBar>("LoadingBar")
        ->setPercent(100.0f * static_cast<float>(done) / static_cast<float>(target));
    if (done == target) {
        row(quest)->child<ImageView>("Button_get/get")->setPicture("pet/dailyquests/btn_get.png");
    }
}

void TaskLayer::updateTime() {
    m_panel->child<Label>("time")->setText(freshInText(TimeRecorder::GetRemainingTime()));
}

void TaskLayer::tapQuest(int quest) {
    if (Quest::isDue(quest)) return getReward(quest);
    // Stands after the claim on purpose: a due quest can be claimed even while these flags are
    // set, but the popup neither closes nor offers a video.
    if (LevelScene::rewarding || LevelScene::playNext) return;
    if (quest != Quest::WatchVideos) return close();
    offerVideo(this, {VideoType::Task, "quest_ad_click"}, ToastSpot::middleOf(m_panel).above(),
               [this] { after(0.2f, [this] { videoResult(); }); });
}

void TaskLayer::getReward(int quest) {
    AudioUtils::playSound("music/pet_task_finish.mp3");
    auto* button = row(quest)->child<Button>("Button_get");
    // The button stays in sight for 0.3 seconds while it shrinks, so it stops taking taps now and
    // not when it is hidden.
    button->setTouchable(false);
    tickOff(button, row(quest)->child("gou"));
    // Has to come before areAllClaimed(), or the last quest would still look open and the bonus
    // would not be paid.
    Quest::markClaimed(quest);
    pay(kWages[quest]);
    if (areAllClaimed()) {
        pay(kBonus);
        tickOff(m_bonus->child("btn_luobo"), m_bonus->child("gou"));
    }
    // Saved last, so that the bonus is covered as well as the quest's own wage.
    DataManager::getInstance()->saveData();
}

// The video has been counted already, as every video is.
void TaskLayer::videoResult() {
    SDKUtil::getInstance()->addUserEvent("bonus", "quest_ad_finish");
    showProgress(Quest::WatchVideos);
}

void TaskLayer::close() {
    closeBusy(kClosing);
}
