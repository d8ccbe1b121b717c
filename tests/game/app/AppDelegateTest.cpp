/*
 * Follows the game from its launch to the first scene a player can use, and back in after an
 * absence. The stored keys decide the route, so a test sets them before it starts the game, then
 * taps, waits and compares the scene, the popups and the calls made to the host. The arriving
 * cover is tested on a bare scene, and its width on windows of several sizes.
 */
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/StartScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/host/Application.h"
#include "engine/scene/ProgressBar.h"
#include "tests/support/BoardTest.h"

namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, AFirstRunWaitsForTheHostAndThenGoesIntoLevelOne) {
    writeAsset("map/map1.tmx", levelFileText({"? ? ? ?", "? ? ? ?", "? ? ? ?", "? ? ? ?"}));
    // Keeps the loading scene up although its bar is full, as the 30 seconds below show.
    key::holdLoading.set(true);
    game.start();
    game.wait(30);
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_FLOAT_EQ(drive::findShown<ProgressBar>()->percent(), 100);

    key::holdLoading.set(false);
    ASSERT_TRUE(game.waitUntil([] { return drive::findShown("scene_cover"); }, 1.1));
    // The flag must outlast the cover: it is cleared by the time the game scene is there, so a run
    // that ends earlier is still a first run.
    EXPECT_TRUE(key::firstRun.get());
    EXPECT_THAT(hostCalls(),
                ElementsAre("UMUserAgent(Load_Complete, Load_Complete)", "UMUserAgent(LEVEL, 1)",
                            "FirebaselogEvent(level_up, 1, 1, )", "appsFlyerEvent(play_game, , )",
                            "SetUserProperty(1)"));
    expectScene("GameScene");
    EXPECT_FALSE(key::firstRun.get());
    EXPECT_TRUE(key::newPlayer.get());
}

TEST_F(StartUpTest, ALaterRunGoesToTheTitleWhosePlayButtonLeadsToTheMapOnce) {
    key::firstRun.set(false);
    key::userPropertyDate.set(TimeRecorder::getTodayDays() - 3);
    key::noAds.set(true);
    game.launch();
    EXPECT_EQ(scene(), "StartScene");
    EXPECT_THAT(hostCalls(), Contains("SetUserProperty(0)"));
    EXPECT_TRUE(SDKUtil::getInstance()->noAds);
    EXPECT_FALSE(isShown("scene_cover"));

    // The second tap and the back key come while the map is already on its way. They must neither
    // load it twice nor make the call that the back key makes on an idle title, hideNative(5).
    game.tap("play");
    game.tap("play");
    game.back();
    EXPECT_THAT(texts(), Contains("Loading...").Times(1));
    EXPECT_THAT(hostCalls(), Not(Contains("hideNative(5)")));
    expectScene("LevelScene");
    EXPECT_FALSE(StartScene::mystartScene);
}

TEST_F(StartUpTest, TheBackKeyClosesTheTitlesSettingsAndNeverLeaves) {
    launchWith();
    game.tap("settings");
    EXPECT_TRUE(StartScene::mystartScene->findByTag(10008));
    game.back();
    game.wait(1);
    EXPECT_FALSE(StartScene::mystartScene->findByTag(10008));
    game.back();
    EXPECT_EQ(hostCalls().back(), "hideNative(5)");
}

TEST_F(StartUpTest, AShowThatIsCutShortLeavesTheTitlesSettingsAlive) {
    launchWith();
    // This flag is static and outlives the scene it was set for, so a new title has to clear it.
    LevelScene::rewarding = true;
    game.show(StartScene::createScene());
    EXPECT_FALSE(LevelScene::rewarding);

    press("settings");
    game.tap("Button_7.99");
    game.answerPurchase(1, PurchaseItem::SettingsNoAds);
    game.back();
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(saved("_money"), 2000);
}

TEST_F(StartUpTest, AnArrivingCoverBlocksTouchesForASecondAndLeavesNothingToSee) {
    Node* layer = showEmptyScene();
    int touches = 0;
    layer->listenToTouches({.began = [&](const Touch&) { return ++touches > 0; }});
    JumpScene::enterUi(layer);
    // The tap at 0.9 s falls on the cover, and the one after another 0.15 s is past its second.
    game.wait(0.9);
    game.tap({10, 10});
    EXPECT_EQ(touches, 0);
    game.wait(0.15);
    game.tap({10, 10});
    EXPECT_EQ(touches, 1);
    for (Node* left : layer->children()) EXPECT_EQ(left->opacity(), 0);
}

// A window narrower than the design is a wider view of it, and the cover must span that too.
class CoverWidthTest : public GameTest,
                       public testing::WithParamInterface<std::pair<float, float>> {
protected:
    CoverWidthTest() : GameTest({.screen = {GetParam().first, 1280}}) {}
};

TEST_P(CoverWidthTest, TheCoverSpansTheWindowOrTheDesignWhicheverIsWider) {
    JumpScene::enterUi(showEmptyScene());
    EXPECT_FLOAT_EQ(drive::findShown("scene_cover")->boxInWindow().size.width, GetParam().second);
}

// Each pair holds the window's width and the width the cover must have: a window of 600 needs 864.
INSTANTIATE_TEST_SUITE_P(Widths, CoverWidthTest,
                         testing::Values(std::pair{1080.0f, 1080.0f}, std::pair{720.0f, 720.0f},
                                         std::pair{600.0f, 864.0f}));

class ComingBackTest : public GameTest {
protected:
    void SetUp() override {
        launchWith();
        game.showMap();
        game.wait(2);
        game.back();  // closes the level start popup
    }

    static auto settingsOpen() { return std::ranges::count(popups(), "SetLayer"); }
    auto welcomes() { return std::ranges::count(hostCalls(), "UMUserAgent(event, back_to_game)"); }
};

// Sixty seconds is still short and 61 is long. The third return finds the settings open and adds
// no second copy, yet all three returns are reported to the host.
TEST_F(ComingBackTest, OnlyALongAbsenceOpensTheSettingsAndOnlyOnce) {
    game.away(60);
    EXPECT_EQ(settingsOpen(), 0);
    game.away(61);
    game.away(600);
    EXPECT_EQ(settingsOpen(), 1);
    EXPECT_EQ(welcomes(), 3);
}

TEST_F(ComingBackTest, SettingsDismissedWithTheBackKeyOpenAgainNextTime) {
    game.away(61);
    game.back();
    ASSERT_EQ(settingsOpen(), 0);
    game.away(61);
    EXPECT_EQ(settingsOpen(), 1);
}

TEST_F(ComingBackTest, AnAdOrTheHostsOwnPauseIsNoAbsence) {
    key::life.set(0);
    game.away(0);
    game.host().forgetCalls();
    // The event marks the next absence as an ad's. Its 1250 seconds still count for the lives,
    // which rise from 0 to 2, but bring no settings and no welcome.
    SDKUtil::getInstance()->addInterstitialEvent(InterstitialType::Fail);
    game.away(1250);
    // A return to the foreground without an absence before it.
    Application::current()->willEnterForeground();
    EXPECT_EQ(settingsOpen(), 0);
    EXPECT_EQ(welcomes(), 0);
    EXPECT_EQ(key::life.get(), 2);
    // The ad excuses one absence, so the next long one counts again.
    game.away(61);
    EXPECT_EQ(settingsOpen(), 1);
}

}  // namespace
