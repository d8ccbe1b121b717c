// Every visit to the map is greeted with one first-time guide, or else with a queue of popups that
// ends on the next level.
#include <algorithm>

#include "Classes/layer/flow/LifeAddTwoLayer.h"
#include "Classes/layer/flow/PlayLayer.h"
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/map/home/HomeRules.h"
#include "Classes/layer/rewards/DailyLayer.h"
#include "Classes/layer/rewards/LevelReward.h"
#include "Classes/layer/rewards/LianShengLyaer.h"
#include "Classes/layer/rewards/TaskLayer.h"
#include "Classes/layer/rewards/WatchVideo.h"
#include "Classes/layer/store/CountDownSale.h"
#include "Classes/layer/store/PigBankLayer.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/layer/store/SaleLayer.h"
#include "Classes/scene/Busy.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/MyUtils.h"

namespace {

// Tested with a remainder of 1, so the level reward comes up when m_level is 101, 201, 301.
constexpr int kMilestoneEvery = 100;
constexpr int kVideosEvery = 5;  // level starts
// Tested with a remainder of 2, so the sale comes up when m_level is 10, 18, 26, provided
// Unlock::Sale has been reached.
constexpr int kSaleEvery = 8;
constexpr int kFewLives = 2;
// On visits other than after a win, the limited offer opens by itself from this level on; after a
// win, Unlock::LimitedOffer is enough.
constexpr int kLimitedOfferUnaskedLevel = 201;
constexpr int kIntroPanelZ = 521;

// The condition is worked out when the entry is built, while `show` waits until the entry is
// picked.
struct Introduction {
    bool isDue;
    std::function<void()> show;
};

// True the first time only.
bool once(const key::Flag& done) {
    // Asking already marks the flag as done, so a call belongs at the end of a condition. Placed
    // earlier, it would use up the flag on a visit where a later test fails and nothing opens.
    if (done.get()) return false;
    done.set(true);
    return true;
}

// A panel over a dark cover, outside the queue. The map is busy for as long as it is shown.
class IntroPanel {
public:
    explicit IntroPanel(const std::string& picture)
        : m_cover(LevelScene::myLevelScene->add(MyUtils::touchCover(200), kPopupZ)),
          m_panel(LevelScene::myLevelScene->add(Sprite::create(picture), kIntroPanelZ,
                                                windowSize().centre())) {
        // The hold is tied to the panel node and is given back in the handler of whichever button
        // closes it.
        holdBusy(m_panel);
        MyUtils::popLayer(m_panel);
    }

    Size size() const { return m_panel->size(); }

    // Every button closes the panel.
    void addButton(std::string name, const std::string& picture, Vec2 place,
                   std::function<void()> then = {}) const {
        Button* button = m_panel->add(Button::create(picture), 0, place);
        button->setName(std::move(name));
        // The handler copies the whole object, two node pointers, because the IntroPanel itself is
        // a local of openstage or openhard and is gone long before the player taps.
        MyUtils::onTap(button, [*this, then] {
            // The hold is released while the node that it was taken on still exists.
            releaseBusy(m_panel);
            m_cover->remove();
            m_panel->remove();
            if (then) then();
        });
    }

private:
    Node* m_cover;
    Node* m_panel;
};

}  // namespace

// Runs at most one introduction or one queue, and resets the visit's flag last.
void MainLayer::greet(Visit visit) {
    const bool afterWin = visit == Visit::AfterWin;
    if (!afterWin && m_level >= Unlock::WinStreak) openliansheng();

    if (afterWin || m_level <= LevelScene::kLastNormalLevel) {
        // The queue has to be built before the flag is cleared below, as its offer of lives reads
        // levelPlayed.
        if (!introduceSomething(visit)) queuePopups(visit);
    } else if (key::rankMode.get() && !key::rankIntroShown.get()) {
        openstage();
    }

    (afterWin ? LevelScene::playNext : SDKUtil::getInstance()->levelPlayed) = false;
    ShowIconADManager();
    UIManager::getInstance()->ShowUI();
    LevelScene::myLevelScene->opentouch(false);
}

// Returns true if a guide was shown, in which case greet builds no queue for this visit.
bool MainLayer::introduceSomething(Visit visit) {
    LevelScene* map = LevelScene::myLevelScene;
    const auto chestGuide = [this, map](int kind, int level) {
        // Due from the level on, not just at it, so a guide that was missed on another page can
        // still come up on a later visit to the home page.
        return Introduction{m_level >= level && !chestGuideShown(kind).get() &&
                                LevelScene::nowPageindex == LevelScene::kHomePage,
                            [map, kind] { map->fristchest(kind); }};
    };
    const Introduction levelChest = chestGuide(kLevelChest, Unlock::LevelChest);
    const Introduction starChest = chestGuide(kStarChest, Unlock::StarChest);
    // Unlike the others, this one is tied to a single level: once m_level has moved past it, it is
    // no longer due.
    const Introduction pet{m_level == Unlock::Pet && !key::petIntroShown.get(),
                           [map] { map->openpet(); }};
    const Introduction hard{m_level >= Unlock::HardTrack && !key::hardIntroShown.get(),
                            [this] { openhard(); }};
    const Introduction rank{key::rankMode.get() && !key::rankIntroShown.get(),
                            [this] { openstage(); }};

    // With both chest guides due, a win shows the one for the star chest and any other visit the
    // one for the level chest. The loser is not shown by this call.
    const auto order = visit == Visit::AfterWin
                           ? std::array{starChest, levelChest, rank, hard, pet}
                           : std::array{levelChest, starChest, pet, hard, rank};
    const auto first = std::ranges::find_if(order, &Introduction::isDue);
    if (first == order.end()) return false;
    first->show();
    return true;
}

// The player sees the popups in the order in which they are made.
void MainLayer::queuePopups(Visit visit) {
    const bool afterWin = visit == Visit::AfterWin;
    // In rank mode progress rests on a milestone for good.
    if (afterWin && !m_beganInRankMode && m_level % kMilestoneEvery == 1) {
        openOnMap<LevelReward>(PopupTag::Daily);
    }
    if (m_level >= Unlock::DailyReward && isDailyRewardDue()) {
        openOnMap<DailyLayer>(PopupTag::Daily);
    }
    // A count of 0 passes as well, so the free videos can come up before the first level start,
    // then at 5, 10 and so on.
    if (LevelScene::main_video_shou % kVideosEvery == 0 && hasFreeVideo()) {
        openOnMap<WatchVideo>(PopupTag::FreeGifts);
    }
    // The level is tested first, so that a visit below it leaves the flag unspent.
    if (m_level >= Unlock::TasksPopup && once(key::tasksShown)) {
        openOnMap<TaskLayer>(PopupTag::Activity);
    }
    if (m_level >= Unlock::PiggyBank && once(key::pigBankShown)) {
        openOnMap<PigBankLayer>(PopupTag::Activity);
    }
    if (key::pigBankFullState.get() == kPiggyFilling &&
        key::pigBankCoins.get() >= kPiggyFullCoins) {
        // Leaving kPiggyFilling keeps the full bank from opening again on the next visit.
        key::pigBankFullState.set(kPiggyShownFull);
        openOnMap<PigBankLayer>(PopupTag::Activity);
    }
    // The call marks an offer as shown, so it must be made just once per queue and its result
    // used.
    if (takeFirstOfferShow(visit)) openOnMap<CountDownSale>(PopupTag::Offer);
    if (key::life.get() <= kFewLives && LifeSystem::getInstance()->isTimeOne &&
        SDKUtil::getInstance()->levelPlayed) {
        openOnMap<LifeAddTwoLayer>(PopupTag::Offer);
    }
    if (afterWin && m_level >= Unlock::Sale && m_level % kSaleEvery == 2) {
        openOnMap<SaleLayer>(PopupTag::Offer);
    }
    if (afterWin && m_level >= Unlock::WinStreak && m_level <= kLastStreakScreenLevel &&
        key::winStreak.get() <= kStreakSteps) {
        openOnMap<LianShengLyaer>(PopupTag::Activity);
    }
    // Opened without a condition, and last, so that the queue leads to the level start even when
    // nothing else was due.
    openOnMap<PlayLayer>(PopupTag::LevelStart);
}

// Each timed offer opens by itself once.
bool MainLayer::takeFirstOfferShow(Visit visit) const {
    // A negative sale_index is what initTime leaves behind when no offer is running.
    if (m_level < Unlock::OfferPopups || LevelScene::sale_index < 0) return false;
    // Each hit returns at once, so one call spends no more than one flag.
    if (once(key::hotOfferShown)) return true;
    if (m_level < Unlock::NoAdOffer) return false;
    // A start time of 0 means that the offer has not begun; testing it first saves the flag for
    // later.
    if (key::noAdOfferShownAt.get() != 0 && once(key::noAdOfferShown)) return true;
    const int from = visit == Visit::AfterWin ? Unlock::LimitedOffer : kLimitedOfferUnaskedLevel;
    return m_level >= from && key::limitedOfferShownAt.get() != 0 && once(key::limitedOfferShown);
}

void MainLayer::openstage() {
    // Set before the panel is up, so the introduction counts as shown even if the game is closed
    // while it is open.
    key::rankIntroShown.set(true);
    const IntroPanel intro("champion/kuang1.png");
    // No action is passed, so this button just closes the panel.
    intro.addButton("btn_play", "champion/btn_play.png", {intro.size().width / 2, 150});
}

void MainLayer::openhard() {
    key::hardIntroShown.set(true);
    const IntroPanel intro("hard/kuang.png");
    // The track is left for after the panel and its cover are gone; the close button below merely
    // removes them.
    intro.addButton("btn_Continue", "hard/btn_Continue.png", intro.size().centre() - Vec2(0, 200),
                    leaveForHardTrack);
    intro.addButton("btn_close", "level/btn_close.png", intro.size().at(1, 1) - Vec2(60, 100));
}
