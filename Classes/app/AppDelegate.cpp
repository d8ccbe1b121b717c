/*
 * Brings the game up and keeps its clocks right across pauses. Launch sets up the stage and starts
 * the global schedule before the loading scene replaces whatever is there. Going to the background
 * stores the time, and coming back turns that stored time into seconds away, which feed the
 * play-time counters and the life system. Only after this bookkeeping may the settings popup greet
 * the player.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/layer/flow/SetLayer.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/LoadingScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/GlobalSchedule.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/ParticalPool.h"
#include "Classes/utils/SpinAnimation.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/UIManager.h"
#include "engine/storage/Transaction.h"

namespace {

constexpr float kFrameInterval = 1.0f / 48;

// A player who was away for long finds the game paused.
void welcomeBack(int secondsAway) {
    // With neither a game nor a level scene up, the return is not even reported as an event.
    if (!GameScene::myGameScene && !LevelScene::myLevelScene) return;
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->addUserEvent("event", "back_to_game");
    // An absence of exactly sleepSeconds still counts as short, and an open SetLayer is not
    // stacked with a second one.
    if (secondsAway <= key::sleepSeconds.get() || SetLayer::isOpen()) return;
    sdk->sleepPopupShown = true;
    openPopup(liveScene(), SetLayer::create(), PopupTag::Settings);
    UIManager::getInstance()->ShowUI();
}

}  // namespace

AppDelegate::~AppDelegate() {
    GlobalSchedule::stop();
    ParticalPool::getInstance()->destroy();
    SpinAnimation::destroy();
}

bool AppDelegate::didFinishLaunching() {
    stage().setFrameInterval(kFrameInterval);
    stage().fitToHeight(kDesignSize);
    GlobalSchedule::start(1.0f, 0.0f);
    stage().replaceScene(LoadingScene::createScene());
    logLine("-------- LoadingScene --------");
    return true;
}

void AppDelegate::didEnterBackground() {
    stage().setRunning(false);
    key::backgroundAt.set(GlobalSchedule::now());
    logLine("--------Background --------");
    SDKUtil::getInstance()->inBackground = true;
    if (AudioUtils::music) AudioUtils::pauseSound(AudioUtils::nowid);
}

void AppDelegate::willEnterForeground() {
    // Named, so that it lives to the end of the method; an unnamed temporary would end on this
    // line.
    const Transaction catchUp;
    logLine("-------- rForeground --------");
    stage().setRunning(true);
    if (AudioUtils::music) AudioUtils::resumeSound(AudioUtils::nowid);

    const int secondsAway =
        GlobalSchedule::getDailyPlayTimes(key::backgroundAt.getOr(GlobalSchedule::now()));
    GlobalSchedule::setPlayTimes(secondsAway);
    GlobalSchedule::setDailyPlayTimes(secondsAway);
    LifeSystem::getInstance()->timeAndTime();

    SDKUtil* sdk = SDKUtil::getInstance();
    // Read and cleared in one step: a return from an ad skips the popup but still counts the time
    // away.
    const bool hostHadTheScreen = std::exchange(sdk->adShowing, false);
    if (sdk->inBackground && !hostHadTheScreen) welcomeBack(secondsAway);
    sdk->inBackground = false;
}
