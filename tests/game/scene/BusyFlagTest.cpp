#include "Classes/layer/flow/LoseLayer.h"
#include "Classes/layer/flow/PropLayer.h"
#include "Classes/layer/rewards/DailyLayer.h"
#include "Classes/layer/rewards/WatchVideo.h"
#include "Classes/layer/store/CountDownSale.h"
#include "Classes/layer/store/SaleLayer.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/StoreTest.h"

namespace {

// A show that holds the game busy, started by real touches and cut short in one of the ways that
// players and hosts cut shows short; afterwards the screen must answer again.
struct CutShort {
    const char* name;
    void (*play)(class BusyFlagTest&);
};

void PrintTo(const CutShort& cut, std::ostream* out) {
    *out << cut.name;
}

// The button that each screen is asked to answer once the show is over, and the screen or popup
// that answers. A board answers by taking a move.
struct Answer {
    const char* scene;
    const char* button;
    const char* answer;
};
constexpr Answer kAnswers[] = {{"Hard", "Button_x", "LevelScene"},
                               {"LevelScene", "settings", "SetLayer"}};

class BusyFlagTest : public FlowTest, public testing::WithParamInterface<CutShort> {
public:
    // On the map, with the hard track, the event and the booster guide still to come.
    void enterMapAt(int level, SaveFields save = {}) {
        launchAt(level, std::move(save));
        for (const key::Flag& seen :
             {key::levelChestGuideShown, key::starChestGuideShown, key::petIntroShown,
              key::hardIntroShown, key::comebackGiftTaken}) {
            seen.set(true);
        }
        key::eventEndDate.set("20260701");
        game.showMap();
        game.wait(1.1);
        dismissPopups();
        key::outToolGuideShown.set(false);
        *DataManager::getInstance()->GetChristamasData() = {0, 1};  // its first gift is taken
    }
    void claimFirstPrize() {
        auto* list = drive::findShown<ListView>();
        list->jumpToItem(0);
        game.tap(list->item(0)->child("Button_nol")->boxInWindow().centre());
    }
    void expectScreenAnswers() {
        game.wait(6);
        EXPECT_FALSE(LevelScene::rewarding) << "on " << scene();
        const std::string shown = scene();
        if (shown == "GameScene") {
            EXPECT_TRUE(drive::settle(game));
            return;
        }
        const auto* answer = std::ranges::find(kAnswers, shown, &Answer::scene);
        ASSERT_NE(answer, std::end(kAnswers)) << shown;
        game.tap(answer->button);
        const std::string expected = answer->answer;
        EXPECT_TRUE(game.waitUntil(
            [&] { return scene() == expected || std::ranges::count(popups(), expected) > 0; }, 5))
            << answer->button << " on " << shown;
    }

    // For the table's rows.
    using FlowTest::enterHardTrack;
    using FlowTest::enterLevel;
    using FlowTest::show;
    using GameTest::dismissPopups;
    using GameTest::expectNewScene;
    using GameTest::game;
};

const CutShort kCutShort[] = {
    // While the map fades out, the event button still opens its popup, and its start button the
    // level's popup, whose booster guide holds the map busy every frame until the very last.
    {"TheMapLeavesWhileTheLevelPopupsGuideShows",
     [](BusyFlagTest& t) {
         t.enterMapAt(99);
         t.game.tap("Button_hard");
         t.game.tap("Button_christmas");
         t.game.wait(0.3);
         t.game.tap("Button_start");
         t.expectNewScene("Hard");
     }},
    {"TheHardTrackIsReplacedWhileAPrizeFlies",
     [](BusyFlagTest& t) {
         t.enterMapAt(99, {{"_hardlevel", 2}});
         t.enterHardTrack();
         t.claimFirstPrize();
         ASSERT_TRUE(LevelScene::rewarding);
         t.game.showMap();
         t.game.wait(1.1);
         t.dismissPopups();
     }},
    {"ThePlayerIsAwayWhileAPrizeFlies",
     [](BusyFlagTest& t) {
         t.enterMapAt(99, {{"_hardlevel", 2}});
         t.enterHardTrack();
         t.claimFirstPrize();
         ASSERT_TRUE(LevelScene::rewarding);
         t.game.away(30);
     }},
    {"APackIsPaidForWhileItsPopupCloses",
     [](BusyFlagTest& t) {
         t.enterLevel(30);
         t.show<PropLayer>()->setTools(1);
         t.game.wait(1);
         t.game.tap("Button_3");
         t.game.tap("Button_2");
         t.game.answerPurchase(1, PurchaseItem::HammerPack);
         t.game.answerPurchase(1, PurchaseItem::HammerPack);
     }},
    {"APackPurchaseFailsAndIsAnsweredAgainLate",
     [](BusyFlagTest& t) {
         t.enterLevel(30);
         t.show<PropLayer>()->setTools(1);
         t.game.wait(1);
         t.game.tap("Button_3");
         t.game.answerPurchase(0, PurchaseItem::HammerPack);
         t.game.wait(1);
         t.game.answerPurchase(1, PurchaseItem::HammerPack);
     }},
};

TEST_P(BusyFlagTest, TheScreenAnswersOnceTheShowIsCutShort) {
    GetParam().play(*this);
    expectScreenAnswers();
}

INSTANTIATE_TEST_SUITE_P(, BusyFlagTest, testing::ValuesIn(kCutShort),
                         [](const auto& info) { return std::string(info.param.name); });

// A reward that the host answers while its popup is closing: a purchase or a video asked for
// before the close, and answered late.
struct LateReward {
    const char* name;
    void (*open)(class LateRewardTest&);
    const char* ask;
    const char* close;
    void (*answer)(drive::Driver&);
    Reward reward;
};

void PrintTo(const LateReward& late, std::ostream* out) {
    *out << late.name;
}

class LateRewardTest : public StoreTest, public testing::WithParamInterface<LateReward> {
public:
    // Whether anything is still on its way in: icons to the play button, coins to their counter.
    static bool somethingFlies() {
        for (const Ptr<Node>& child : LevelScene::myLevelScene->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (child->name() == "watch_rew1" || (sprite && sprite->pictureName() == kCoinPicture))
                return true;
        }
        return false;
    }

    using FlowTest::show;
    using StoreTest::enterMap;
    using StoreTest::press;
};

constexpr int kLevel = 100;
// A video's cover takes every touch for a second; the player closes the popup after that.
constexpr double kAnswerSeconds = 1.5;

const LateReward kLateRewards[] = {
    {"ATimedOfferIsBought",
     [](LateRewardTest& t) {
         t.enterMap(kLevel);
         t.press("node_right/Button_pay");
     },
     "bg/Button_1", "bg/Button_close",
     [](drive::Driver& game) { game.answerPurchase(1, PurchaseItem::HotSale); },
     kTimedOffers[0].reward},
    {"TheOneTimeSaleIsBought",
     [](LateRewardTest& t) {
         t.enterMap(kLevel);
         t.show<SaleLayer>();
     },
     "bg/Button_1", "bg/Button_close",
     [](drive::Driver& game) { game.answerPurchase(1, PurchaseItem::SpecialSale); },
     kSpecialSale.reward},
    {"AFreeVideoIsWatched",
     [](LateRewardTest& t) {
         t.enterMap(kLevel);
         t.press("Button_video");
     },
     "bg/Button_1", "bg/Button_2", [](drive::Driver& game) { game.answerVideo(1); },
     kVideoRewards[0]},
    {"TheDailyRewardsVideoIsWatched",
     [](LateRewardTest& t) {
         t.enterMap(kLevel);
         key::dailyRewardStep.set(0);
         t.press("Button_daily");
     },
     "Button_free", "Button_x", [](drive::Driver& game) { game.answerVideo(1); },
     kDailySteps[0].times(2)},
};

TEST_P(LateRewardTest, TheMapStaysBusyUntilTheRewardHasFlownInAndItIsPaidOnce) {
    const LateReward& late = GetParam();
    late.open(*this);
    const Holdings before = stored();
    game.tap(late.ask);
    game.wait(kAnswerSeconds);
    game.tap(late.close);
    game.wait(0.05);
    const auto* popup = drive::findShown<Popup>();
    ASSERT_TRUE(popup && popup->isClosing());
    late.answer(game);

    bool flew = false;
    ASSERT_TRUE(game.waitUntil(
        [&] {
            flew = flew || somethingFlies();
            return !LevelScene::rewarding;
        },
        5));
    EXPECT_TRUE(flew);
    EXPECT_FALSE(somethingFlies()) << "the map answers while the reward is still on its way";

    game.wait(4);
    EXPECT_THAT(popups(), IsEmpty());
    Holdings gain;
    std::ranges::transform(stored(), before, gain.begin(), std::minus{});
    EXPECT_EQ(gain, holdingsOf(late.reward));
    EXPECT_EQ(key::owedCoins.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(, LateRewardTest, testing::ValuesIn(kLateRewards),
                         [](const auto& info) { return std::string(info.param.name); });

using LostRetryTest = FlowTest;

// The retry keeps the map busy while its popup closes: its close, retry and video buttons are idle
// then, but its booster slots still take the player's choice for the new attempt.
TEST_F(LostRetryTest, TheSlotsAnswerWhileTheRetryClosesAndNoOtherButtonDoes) {
    enterLevel(60, {{"_outtool1", 1}});
    show<LoseLayer>();
    game.host().forgetCalls();
    game.tap("Button_play");
    ASSERT_TRUE(LevelScene::rewarding);
    for (const char* idle : {"Button_x", "Button_free", "Button_play"}) game.tap(idle);
    game.tap("Button_tool1");
    EXPECT_TRUE(LevelScene::g_bringBoots[0]);

    expectNewScene("GameScene");
    EXPECT_THAT(hostCalls(), Not(Contains(event("event", "fail_close"))));
    EXPECT_THAT(hostCalls(), Not(Contains("showVideo(Video_Boots)")));
    EXPECT_THAT(hostCalls(), Contains(event("event", "fail_retry")).Times(1));
    ASSERT_TRUE(drive::settle(game));
    game.wait(3);
    EXPECT_EQ(board().m_moves, 2 + 3);
}

}  // namespace
