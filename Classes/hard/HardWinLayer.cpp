/*
 * Records a won hard stage and sends the player back to the track. Setup and recording are
 * separate: init builds the panel, then setData shows the stars, raises the progress and saves.
 * Both read Hard::g_curLevel, so they must run before gotoNext raises it.
 */
#include "Classes/hard/HardWinLayer.h"

#include "Classes/hard/Hard.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr Shadow kTitleShadow{{77, 77, 77}, {4, -4}};

// Takes the stage that opens, not the one just won. After stage 50 it stores 51, which the track
// reads as all won.
void unlockStage(int stage) {
    DataManager::getInstance()->setMaxLv(kHardMode, stage);
    const std::string name = format("hard_level_%d", stage);
    SDKUtil::getInstance()->FirebaselogEvent("HARD_LEVEL", "", name);
    SDKUtil::getInstance()->addUserEvent("HARD_LEVEL", name);
}

}  // namespace

bool HardWinLayer::init() {
    if (!BaseLayer::init()) return false;
    openPanel({.coins = key::hardWinCoins.get(),
               .videoClickEvent = "arena_win_coin_ad_click",
               .videoWatchedEvent = "arena_win_coin_ad_get",
               .toastRaise = -150});
    m_panel->setPicture("win/kuang_hard.png");
    m_closeButton->setVisible(false);
    MyUtils::onTap(m_nextButton, [this] { collect(); });
    m_freeButton->add(Layout::load("csb/x2.csb"), 1, m_freeButton->size().at(1, 1));
    SDKUtil::getInstance()->FirebaselogEvent("arena_lv_win", "", std::to_string(Hard::g_curLevel));
    return true;
}

void HardWinLayer::setData(int stars, int) {
    if (!beginRecording()) return;
    showTitle();
    showStars(stars);

    const int stage = Hard::g_curLevel;
    // Winning an earlier stage again must not set the progress back. With progress 7, a win on
    // stage 7 stores 8, while a win on stage 3 changes nothing.
    if (stage >= DataManager::getInstance()->getMaxLv(kHardMode) && stage <= kHardStages) {
        unlockStage(stage + 1);
    }
    Quest::advance(Quest::WinLevels);
    PropSystem::getInstance()->SaveData();
    hasVideo();
    logLine(" HardWinLayer::hasVideo");
    SDKUtil::getInstance()->firebaseSaveDate();
}

void HardWinLayer::showTitle() {
    auto* title = m_panel->child<Label>("level");
    TextStyle style = title->style();
    style.outline = {kTextBrown, 2};
    style.shadow = kTitleShadow;
    title->setStyle(style);
    title->setText(format("Hard   %d", Hard::g_curLevel));
}

void HardWinLayer::gotoNext() {
    ++Hard::g_curLevel;
    // m_playNext is set just before the new screen is created, because its init already reads the
    // flag to choose between celebrating and simply placing the marker.
    playClosing(kClosing, [] {
        JumpScene::leaveTo([] {
            Hard::m_playNext = true;
            return Hard::createScene();
        });
    });
}
