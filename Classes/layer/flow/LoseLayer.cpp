/*
 * Losing is settled on opening: init takes the life and ends the streak before the first button is
 * wired, so no way out of the popup avoids the cost. The play button and the video then lead to
 * the same place, a new GameScene reached through JumpScene, and both go through askForLives
 * first. Closing plays the exit frames and ends in leave(), which a subclass may replace.
 */
#include "Classes/layer/flow/LoseLayer.h"

#include "Classes/hard/Hard.h"
#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/flow/BoosterSlots.h"
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/Unlocks.h"

namespace {

constexpr Frames kOpening{0, 45};

std::string titleOf(int mode) {
    if (mode == kHardMode) return format("Hard %d", Hard::g_curLevel);
    if (mode == kRankMode) return format("Rank  %d", DataManager::getInstance()->getMaxLv(mode));
    return format("Level  %d", LevelScene::curLevel);
}

}  // namespace

bool LoseLayer::init() {
    if (!BaseLayer::init()) return false;
    takeLife();
    if (LifeSystem::getInstance()->isTimeOne) {
        SDKUtil::getInstance()->dataPoint("LoseLevel_Tap");
        if (!key::rankMode.get()) SDKUtil::getInstance()->failLevel(LevelScene::curLevel);
    }
    endWinStreak();
    initUi(progressMode());
    // The lock goes by progress in normal mode, whichever mode was just lost.
    initTool(DataManager::getInstance()->getMaxLv(kNormalMode) < Unlock::OutTools);
    return true;
}

void LoseLayer::initUi(int mode) {
    AudioUtils::playLoseMusic();
    openPanel("csb/lose_layer.csb", kOpening, mode, titleOf(mode));
    onTapUnlessBusy(m_closeButton, [this] {
        blockTouches();
        playClosing(m_closingFrames, [this] {
            SDKUtil::getInstance()->hideIconsAd();
            leave();
        });
    });
    onTapUnlessBusy(m_playButton, [this] {
        if (!askForLives()) openFree();
    });
    onTapUnlessBusy(m_freeButton, [this] { watchVideo(); });
    SDKUtil::getInstance()->paceAfterLevel(InterstitialType::Fail);
}

void LoseLayer::initTool(bool locked) {
    BoosterSlots::attach(m_panel, locked)->bounce = BoosterSlots::Bounce::WholeSlot;
}

void LoseLayer::leave() {
    leaveLevel();
    SDKUtil::getInstance()->addUserEvent("event", "fail_close");
}

bool LoseLayer::askForLives() {
    if (!isOutOfLives()) return false;
    openPopup(liveScene(), LifeLayer::create());
    return true;
}

void LoseLayer::openFree() {
    SDKUtil::getInstance()->addUserEvent("event", "fail_retry");
    // The busy flag keeps the other buttons idle meanwhile; the slots still answer.
    m_playButton->setTouchable(false);
    playClosingBusy(m_closingFrames, [this] {
        // The jump takes a static function, so it needs nothing from the popup just removed.
        remove();
        JumpScene::leaveTo(GameScene::createScene);
    });
}

void LoseLayer::watchVideo() {
    SDKUtil* sdk = SDKUtil::getInstance();
    if (!sdk->hasVideo()) return toastSpot().say(kNoVideoMessage);
    // This comes after the check for a video, so a player who has neither a video nor a life gets
    // the message and no LifeLayer.
    if (askForLives()) return;
    sdk->addUserEvent("event", "lose_retry_ad_click");
    sdk->playVideo(this, &LoseLayer::videoResult, VideoType::Boots);
}

void LoseLayer::videoResult() {
    blockTouches();
    // The video may end when a closing is already running; that closing then decides where to go,
    // and a second jump is avoided. freeBoots is set in either case.
    if (!isClosing()) JumpScene::leaveTo(GameScene::createScene);
    LevelScene::freeBoots = 1;
    SDKUtil::getInstance()->addUserEvent("bonus", "lose_retry_ad_get");
}
