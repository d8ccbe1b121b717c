/*
 * Brings up the level map and settles what has fallen due by then. init takes the stage from the
 * other screens and resets the shared state of play, then sees to the calendar, rank mode, gifts
 * and daily allowances, and last builds the bars and pages and starts the timers. The order
 * matters, because the gifts and offers are chosen by the level that resetPlayState reads.
 */
#include "Classes/scene/LevelScene.h"

#include "Classes/hard/Hard.h"
#include "Classes/layer/map/OffLineLayer.h"
#include "Classes/layer/rewards/UpdateGift.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/StartScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/TimeRecorder.h"
#include "Classes/utils/Unlocks.h"

namespace {

constexpr int kCoverZ = 2000;
constexpr int kMostUpdatePopups = 3;
constexpr int kPetVideosPerDay = 3;

void readCalendar() {
    Global* global = Global::getInstance();
    const std::string end = key::eventEndDate.get();
    const auto field = [&end](int part) { return TimeRecorder::getActiveTime(part, end); };
    global->christmasDays = key::eventDays.get();
    // The year goes in as its distance from the current one: an end in 2031, read in 2030, gives
    // 1.
    global->christmasEndDay =
        TimeRecorder::getTotalDays(field(TimeRecorder::kYear) - TimeRecorder::getCurrentYear(),
                                   field(TimeRecorder::kMonth), field(TimeRecorder::kDay));
    global->christmasRoundDay = TimeRecorder::getActiveDays(global->christmasKey);
    global->dailyStamp = key::dailyClaimedAt.get();
}

void restartDailyAllowances() {
    DataManager* data = DataManager::getInstance();
    data->setCompleteLevel(0);
    data->setUseTool(0);
    data->setWatchVideo(0);
    data->getFreeReward() = 0;
    key::comebackGiftTaken.set(false);
    key::petVideosLeft.set(kPetVideosPerDay);
    PropSystem::getInstance()->SaveData();
}

}  // namespace

LevelScene::~LevelScene() {
    // Leaves the pointer alone when a later map has already put itself there.
    if (myLevelScene == this) myLevelScene = nullptr;
}

bool LevelScene::init() {
    SDKUtil::getInstance()->FirebaselogEvent("mainpage_show");
    takeOverStage();
    resetPlayState();
    readCalendar();
    settleRankMode();
    giveUpdateGift();
    if (TimeRecorder::beginsDay(key::dailyResetDate)) restartDailyAllowances();
    if (!key::dailyRewardSeen.get()) key::dailyRewardStep.set(-1);
    // Follows the daily restart, which clears comebackGiftTaken, so the offer can open on the
    // first map of a new day.
    if (m_level >= Unlock::ComebackGift && !key::comebackGiftTaken.get()) {
        openPopup(this, OffLineLayer::create(), PopupTag::Offer);
    }
    AudioUtils::playLevelMusic();

    // updateCover uses m_cover without a null check, so the cover has to exist before that call
    // and before any opentouch.
    m_cover = add(MyUtils::touchCover(), kCoverZ);
    updateCover();
    initData();
    initScroll();
    initTop();
    initHome();

    schedule(&LevelScene::updata, 1);
    schedule(&LevelScene::updataCoin, 1.0f / 60);
    schedule(&LevelScene::updataTool, 0.05f);
    JumpScene::enterUi(this);
    listenToKeys([this](Key key) { onKeyReleased(key); });
    return true;
}

void LevelScene::onEnter() {
    JumpScene::releaseUnuserCache();
}

void LevelScene::takeOverStage() {
    // retireScreens empties the queue only while a map is published; here it is emptied in any
    // case, before this map opens popups of its own.
    UIManager::getInstance()->ClearUIList();
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->bannerHeight = sdk->addBannerEvent(0);
    // This map may publish itself only afterwards, or it would be retired along with the old
    // screens.
    retireScreens();
    myLevelScene = this;
}

void LevelScene::resetPlayState() {
    m_pageview = nullptr;
    nowPageindex = kHomePage;
    chestnumoflevel = chestnumofstar = chest_type = 0;
    sale_index = -1;
    inittime = 0;
    m_videoNum = key::mapVideosLeft.get();
    curLevel = m_level = DataManager::getInstance()->getMaxLv(kNormalMode);
    GameScene::g_sceneType = GameScene::kLevel;

    // A fly-in that the last map did not finish is not shown again, but its coins are paid.
    rewarding = isHasRew = false;
    std::ranges::fill(updateRew, 0);
    fly_coin_num = 0;
    // The debt is read from key::owedCoins and not from fly_coin_num, which was just cleared so
    // that no shower pays the same coins again.
    if (const int owed = key::owedCoins.get(); owed > 0) creditCoins(owed);
}

void LevelScene::giveUpdateGift() {
    const SDKUtil* sdk = SDKUtil::getInstance();
    if (m_level < Unlock::UpdateGift || sdk->hasInstantApp()) return;
    const int shown = key::updatePopupsShown.get();
    if (sdk->isUpDate()) {
        // With a limit of 3 the popup opens while the count is 0, 1 or 2. The count returns to 0
        // only in the branch below.
        if (!TimeRecorder::beginsDay(key::updatePopupDate) || shown >= kMostUpdatePopups) return;
        key::updatePopupsShown.add(1);
        openPopup(this, UpdateGift::create());
    } else if (shown > 0) {
        // Back at 0, the count keeps the next map out of this branch, so the gift is handed over
        // once.
        key::updatePopupsShown.set(0);
        kUpdateGift.handToMap();
    }
}

void LevelScene::initData() {
    // The start coins are given once: later maps find pigBankStarted at 1 and leave the bank's
    // coins as they are.
    if (m_level >= Unlock::PiggyBank && key::pigBankStarted.get() <= 0) {
        key::pigBankStarted.set(1);
        key::pigBankCoins.set(kPiggyStartCoins);
    }
    // The day is asked for last, so a map without a video ready does not get that far, and a later
    // one can still refill.
    if (m_level >= Unlock::VideoRefill && SDKUtil::getInstance()->hasVideo() &&
        TimeRecorder::beginsDay(key::mapVideosDate)) {
        key::mapVideosLeft.set(key::mapVideosLeft.fallback);
    }
}

void LevelScene::opentouch(bool on) {
    m_held = on;
    updateCover();
}

void LevelScene::updateCover() {
    // Two independent reasons: opentouch(false) leaves the cover up while a reward is still
    // flying, and a landing leaves it up while m_held is set.
    m_cover->setVisible(m_held || m_flying);
}
