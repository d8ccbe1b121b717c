// The buttons down the sides of the home page: what each opens, and when it is there.
#include "Classes/hard/Hard.h"
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/map/home/HomeRules.h"
#include "Classes/layer/rewards/DailyLayer.h"
#include "Classes/layer/rewards/FreeRewardLayer.h"
#include "Classes/layer/rewards/LianShengLyaer.h"
#include "Classes/layer/rewards/TaskLayer.h"
#include "Classes/layer/rewards/TupLayer.h"
#include "Classes/layer/rewards/WatchVideo.h"
#include "Classes/layer/store/CountDownSale.h"
#include "Classes/layer/store/PigBankLayer.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/layer/store/SaleLayer.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/GlobalSchedule.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

// Wires a column's button to open popup P under the given tag, and returns the button so that the
// caller can decorate it.
template <class P>
Button* opens(const ButtonColumn& column, std::string_view name, int tag) {
    Button* button = column.button(name);
    MyUtils::onTapUnlessBusy(button, [tag] { openOnMap<P>(tag); });
    return button;
}

}  // namespace

void MainLayer::initLeftUi() {
    // The column must record its places before the first show call, which moves the buttons about.
    m_left = ButtonColumn(m_panel->child("node_left"));

    opens<FreeRewardLayer>(m_left, "Button_freereward", PopupTag::FreeGifts);
    // This is the state at the start; refreshFreeGifts may change it later when the event is set
    // up.
    m_left.show("Button_freereward", m_level >= Unlock::FreeGifts && hasFreeGiftsLeft());

    initPiggyBank();

    addRedPoint(opens<WatchVideo>(m_left, "Button_video", PopupTag::FreeGifts),
                "sp_video_hongdian");
    m_left.show("Button_video", hasFreeVideo());

    Button* daily = opens<DailyLayer>(m_left, "Button_daily", PopupTag::Daily);
    // The dot is added just when there is something to collect, so other code must allow for its
    // absence.
    if (key::dailyRewardStep.get() == -1 || isDailyRewardDue()) {
        addRedPoint(daily, "daily_hongdian");
    }
    m_left.show("Button_daily", m_level >= Unlock::DailyReward);

    opens<TupLayer>(m_left, "Button_rate", PopupTag::Activity);
    m_left.show("Button_rate", false);

    opens<LianShengLyaer>(m_left, "Button_ls", PopupTag::Activity);
    m_left.show("Button_ls", m_level >= Unlock::WinStreak);
}

// A full bank swaps its coin count for the Open picture and gains a red dot. The button goes away
// once the full bank has been bought, whatever the coins.
void MainLayer::initPiggyBank() {
    Button* button = opens<PigBankLayer>(m_left, "Button_saving", PopupTag::Activity);
    const int coins = key::pigBankCoins.get();
    const bool full = coins >= kPiggyFullCoins;
    auto* tag = button->child<ImageView>("saving");
    tag->setPicture(full ? "level/Open.png" : "level/saving1.png");
    auto* amount = tag->child<Label>("coinnum");
    amount->setNumber(coins);
    amount->setVisible(!full);
    if (full) addRedPoint(button, "sp_video_hongdian");
    m_left.show("Button_saving",
                m_level >= Unlock::PiggyBank && key::pigBankFullState.get() != kPiggyBought);
}

void MainLayer::initRightUi() {
    Node* column = m_panel->child("node_right");
    auto* hard = column->child<Button>("Button_hard");
    // Shifted before the column records its places. Moved afterwards, the button would jump back
    // at the next show call, which sets every child's position again.
    shift(hard, {0, -10});
    m_right = ButtonColumn(column);

    m_right.show("Button_mi", SDKUtil::getInstance()->hasIconAd());

    Button* tasks = m_right.button("Button_task");
    // The dot is made hidden, ready to be turned on by name.
    addRedPoint(tasks, "sp_task_hongdian")->setVisible(false);
    MyUtils::onTapUnlessBusy(tasks, [] {
        key::tasksShown.set(true);
        openOnMap<TaskLayer>(PopupTag::Activity);
    });
    m_right.show("Button_task", m_level >= Unlock::Tasks);

    opens<CountDownSale>(m_right, "Button_pay", PopupTag::Offer)
        ->child<Label>("time")
        ->setText("59:59");
    initTime();

    // Read once for two uses: the sale button stays until both sales are bought, while either one
    // alone is enough to end the ads.
    const bool mega = key::megaSaleBought.get(), special = key::specialSaleBought.get();
    Button* sale = opens<SaleLayer>(m_right, "Button_pay2", PopupTag::Offer);
    sale->add(SpinAnimation::create("mainbtn", "animation", Play::Loop), 0, sale->size().centre());
    m_right.show("Button_pay2", m_level >= Unlock::Sale && !(mega && special));

    MyUtils::onTapUnlessBusy(hard, leaveForHardTrack);
    // The button leaves the column once the hard track's highest level has passed its last stage;
    // a value equal to kHardStages still shows it.
    m_right.show("Button_hard", m_level >= Unlock::HardTrack &&
                                    DataManager::getInstance()->getMaxLv(kHardMode) <= kHardStages);

    // Each of these purchases includes the end of ads.
    if (mega || special || key::limitedOfferBought.get()) key::noAds.set(true);
}

// Takes back what a button was announcing once its popup has been dealt with. The daily button
// loses just its dot and keeps its place; the others disappear and their column closes up. An
// unlisted number does nothing.
void MainLayer::cleanBtn(int button) {
    switch (button) {
        case HomeButton::Daily:
            // Uses find and a test for null, since initLeftUi adds the dot only on a day with a
            // reward due.
            if (Node* dot = m_left.button("Button_daily")->find("daily_hongdian")) {
                dot->setVisible(false);
            }
            break;
        case HomeButton::TimedOffer: m_right.show("Button_pay", false); break;
        case HomeButton::LikePage: m_left.show("Button_rate", false); break;
        case HomeButton::FreeVideo: m_left.show("Button_video", false); break;
        case HomeButton::PiggyBank: m_left.show("Button_saving", false); break;
        case HomeButton::Sale: m_right.show("Button_pay2", false); break;
    }
}

// All three must hold: the level reached, videos left in the map's allowance, and a video the SDK
// can show now. Otherwise the button would lead to nothing.
bool MainLayer::hasFreeVideo() const {
    return m_level >= Unlock::FreeVideos && key::mapVideosLeft.get() > 0 &&
           SDKUtil::getInstance()->hasVideo();
}

// Strictly greater, so the reward is not yet due at exactly kDailyRewardSeconds.
bool MainLayer::isDailyRewardDue() {
    return GlobalSchedule::getDailyPlayTimes(Global::getInstance()->dailyStamp) >
           GlobalSchedule::kDailyRewardSeconds;
}

void MainLayer::leaveForHardTrack() {
    // Held from the tap on, so that buttons which respect the busy state cannot open a popup while
    // the map is being left.
    holdBusy(LevelScene::myLevelScene);
    JumpScene::leaveTo([] {
        // Released inside the callback that builds the new scene, just before the switch, while
        // myLevelScene can still be named as the holder.
        releaseBusy(LevelScene::myLevelScene);
        SDKUtil::getInstance()->hideIconAd();
        return Hard::createScene();
    });
}
