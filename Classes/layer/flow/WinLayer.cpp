/*
 * Books a win as soon as the popup opens, then waits for the player to collect the coins before
 * leaving for the map. init fixes the mode and level, openPanel sets up the payout, and setData
 * records progress, stars, quests and bells before saving them together. Both buttons lead to
 * collect, and gotoNext closes the popup and sets LevelScene::playNext, by which the home page
 * knows that there is a win to celebrate.
 */
#include "Classes/layer/flow/WinLayer.h"

#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/Unlocks.h"

namespace {

constexpr float kBusySeconds = 1.2f;
constexpr int kFirstStarLevel = 4;

// Stops exactly at kPiggyFullCoins: a win that would overshoot adds only the difference, and a
// full bank is left as it is.
void feedPigBank() {
    const int coins = key::pigBankCoins.get();
    if (coins >= kPiggyFullCoins) return;
    key::pigBankCoins.set(std::min(coins + kPiggyCoinsPerWin, kPiggyFullCoins));
}

// addstar holds the stars of this win alone, while the stored total grows by them.
void collectStars(int stars) {
    DataManager* data = DataManager::getInstance();
    LevelScene::addstar = stars;
    data->setMaxStar(amount::kCounts.plus(data->getMaxStar(), stars));
}

void collectBell() {
    ChristmasSaveData* event = DataManager::getInstance()->GetChristamasData();
    if (event->getNum < 1) return;
    event->targetNum = amount::kCounts.plus(event->targetNum, 1);
    Global::getInstance()->christmasNewBell = 1;
}

}  // namespace

bool WinLayer::init() {
    if (!BaseLayer::init()) return false;
    m_mode = key::rankMode.get() ? kRankMode : kNormalMode;
    m_level = DataManager::getInstance()->getMaxLv(m_mode);
    openPanel({.coins = key::winCoins.get(),
               .videoClickEvent = "win_coin_ad_click",
               .videoWatchedEvent = "win_coin_ad_get",
               .raise = 120,
               .toastRaise = 150});
    if (m_mode == kRankMode) m_panel->setPicture("win/kuang_rank.png");
    for (Button* button : {m_closeButton, m_nextButton}) {
        MyUtils::onTapUnlessBusy(button, [this] {
            holdBusy(this);
            collect();
        });
    }
    holdBusy(this);
    // The hold taken above makes taps do nothing for the first 1.2 seconds. Once the popup is
    // paid, the hold has to last until it leaves, so the timer then lets it be.
    after(kBusySeconds, [this] {
        if (!isPaid()) releaseBusy(this);
    });
    return true;
}

void WinLayer::setData(int stars, int score) {
    if (!beginRecording()) return;
    const bool rank = m_mode == kRankMode;
    m_panel->child<Label>("level")->setText(format(rank ? "Rank  %d" : "Level  %d", m_level));
    m_panel->child<Label>("score")->setText(format("Score:%d", score));
    showStars(stars);

    if (countsForStreak(m_mode, m_level)) key::winStreak.add(1);
    if (m_level >= Unlock::PiggyBank) feedPigBank();
    // m_level still names the level just won after the stored one has moved on, so the star check
    // and the posted score below are about the right level.
    rank ? advanceRank() : advanceLevel();
    if (rank || m_level >= kFirstStarLevel) collectStars(stars);
    if (Quest::areOpen()) Quest::advance(Quest::WinLevels);
    collectBell();
    SDKUtil::getInstance()->FirePostScore("1", m_level, score);
    DataManager::getInstance()->saveData();
    SDKUtil::getInstance()->firebaseSaveDate();
    hasVideo();
}

void WinLayer::advanceRank() {
    const int next = amount::kCounts.plus(m_level, 1);
    DataManager::getInstance()->setMaxLv(kRankMode, next);
    SDKUtil::getInstance()->addUserEvent("Champion", std::to_string(next));
    if (m_level % LevelScene::kRankStages == 0) LevelScene::drawStages();
}

void WinLayer::advanceLevel() {
    // Winning kLastNormalLevel still raises the stored level by one. From then on it stays there,
    // and each win draws new stages instead.
    if (m_level > LevelScene::kLastNormalLevel) return LevelScene::drawStages();
    DataManager::getInstance()->setMaxLv(kNormalMode, m_level + 1);
    const std::string next = std::to_string(m_level + 1);
    SDKUtil::getInstance()->FirebaselogEvent("LEVEL", "", next);
    SDKUtil::getInstance()->addUserEvent("LEVEL", next);
}

void WinLayer::gotoNext() {
    SDKUtil::getInstance()->hideIconsAd();
    playClosing(kClosing, [this] {
        // Rank mode leaves curLevel alone, as its progress is kept only under kRankMode.
        if (m_mode == kNormalMode) ++LevelScene::curLevel;
        LevelScene::playNext = true;
        JumpScene::leaveTo(LevelScene::createScene);
    });
}
