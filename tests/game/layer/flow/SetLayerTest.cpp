/*
 * Exercises the settings popup in its two roles, as the pause of a running level with its warnings
 * before quitting, and as the place for switches and paid offers. Most steps go through choose,
 * which gives each tap time to take effect. Ads are counted from the calls recorded at the host,
 * and purchases are answered by hand. The last test feeds the debug console commands directly.
 */
#include "Classes/layer/flow/SetLayer.h"

#include "Classes/layer/store/Goods.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/LifeSystem.h"
#include "tests/support/FlowTest.h"

namespace {

class SetLayerTest : public FlowTest {
protected:
    // Shorter than the wait for a change of scene.
    void choose(const std::string& button) {
        game.tap(button);
        game.wait(0.8);
    }
    // Stops after the tap on the quit button: either a warning is up or, with nothing to lose, the
    // level is already being left. A failed ASSERT in here returns from this helper only, and the
    // calling test goes on.
    void pauseAndQuit(int streak) {
        key::winStreak.set(streak);
        ASSERT_TRUE(drive::settle(game));
        game.wait(1);
        choose("pause");
        choose("Button_x");
    }
    // Counts over all recorded calls, so a test that expects a further ad has to allow for earlier
    // ones. The kind of ad is left open; only the placement must match.
    int interstitials() {
        return std::ranges::count_if(hostCalls(), [](const std::string& call) {
            return call.starts_with("show") && call.ends_with("(Interstitial_Fail)");
        });
    }
};

TEST_F(SetLayerTest, QuittingWarnsOfTheLifeAndThenOfTheStreak) {
    enterLevel(60);
    pauseAndQuit(3);
    // Backs out of the first warning, so the quit has to be asked for again before Button_2
    // accepts the loss of the life and brings up the second warning.
    choose("Button_1");
    choose("Button_x");
    choose("Button_2");
    EXPECT_THAT(texts(), Contains("You will lose your win streak!"));
    EXPECT_EQ(key::life.get(), 5);
    // Several taps on the last confirmation may cost one life and show one ad, no more.
    hammer("Button_2", 0.5);
    expectNewScene("LevelScene");
    EXPECT_EQ(key::life.get(), 4);
    EXPECT_EQ(key::winStreak.get(), 0);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(SDKUtil::getInstance()->pacingCount, 0);
}

TEST_F(SetLayerTest, ALevelThatWasLeftPausedIsNotPausedASecondTime) {
    enterLevel(60);
    choose("pause");
    // Coming back would open the pause popup by itself, but it is already there and must not be
    // stacked.
    game.away(600);
    EXPECT_THAT(popups(), ElementsAre("SetLayer"));
    choose("Button_5");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(interstitials(), 0);
}

TEST_F(SetLayerTest, WithUnlimitedLivesOnlyAStreakIsWorthAWarning) {
    enterLevel(60);
    LifeSystem::getInstance()->setTwoHour(600);
    pauseAndQuit(3);
    // One confirmation is enough, since no life is at stake. With a streak of 0, further down, the
    // level is left without any warning.
    choose("Button_2");
    expectNewScene("LevelScene");
    EXPECT_EQ(key::winStreak.get(), 0);

    drive::openLevel(game, 60);
    pauseAndQuit(0);
    expectNewScene("LevelScene");
    EXPECT_EQ(key::life.get(), 5);
}

TEST_F(SetLayerTest, QuittingAHardStageKeepsTheStreakAndNeverOwesALife) {
    launchAt(60);
    drive::openHardStage(game, 1);
    key::life.set(0);
    pauseAndQuit(3);
    choose("Button_2");
    expectNewScene("Hard");
    // Stays at 0 and must not drop below it.
    EXPECT_EQ(key::life.get(), 0);
    EXPECT_EQ(key::winStreak.get(), 3);
}

TEST_F(SetLayerTest, SwitchesAreRememberedAndOnlyAnAbsenceBringsAnAdOnClosing) {
    enterLevel(12);
    show<SetLayer>();
    // Music is switched once and ends off; sound is switched twice and ends on.
    for (const char* button : {"Button_m", "Button_s", "Button_s", "Button_5"}) choose(button);
    // The saved key and the value the audio code plays by have to change together.
    EXPECT_FALSE(key::music.get() || AudioUtils::music);
    EXPECT_TRUE(key::sound.get() && AudioUtils::sound);
    EXPECT_EQ(interstitials(), 0);

    // The popup was closed above, so the one that is found next was opened by the return to the
    // game. Closing that one brings the ad.
    game.away(120);
    game.wait(1);
    EXPECT_EQ(pictureOf("Button_m"), "set/yinyue2.png");
    choose("Button_5");
    EXPECT_EQ(interstitials(), 1);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(SetLayerTest, TheBundleIsStoredBeforeItsShowAndEndsTheOffers) {
    enterLevel(30);
    show<SetLayer>();
    choose("Button_7.99");
    game.answerPurchase(1, PurchaseItem::SettingsNoAds);
    // The goods are checked before the show has had any time to run.
    EXPECT_EQ(saved("_money"), kNoAdsBundle.coins);
    EXPECT_EQ(saved("_tool2"), kNoAdsBundle.tools[1]);
    game.wait(6.5);
    EXPECT_THAT(popups(), IsEmpty());
    show<SetLayer>();
    EXPECT_FALSE(isShown("paybg"));
}

TEST_F(SetLayerTest, APurchaseThatArrivesWhileClosingIsKeptAndLeavesNothingBusy) {
    enterLevel(30);
    show<SetLayer>();
    choose("Button_0.99");
    // A bare tap without the wait of choose, so that the store answers while the popup is still
    // closing.
    game.tap("Button_5");
    game.answerPurchase(1, PurchaseItem::Coins1450);
    game.wait(1);
    EXPECT_EQ(saved("_money"), kSettingsCoins.coins);
    EXPECT_TRUE(key::noAds.get());
    EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(SetLayerTest, TheConsoleChangesWhatItIsToldWithinItsRanges) {
    enterLevel(30);
    // Pairs of a command and its value. 2000 and 50 lie outside their ranges and leave the
    // progress as it was, 4 and 70 are taken over, and -9 lives end up as 0.
    const int commands[][2] = {{0, 2000}, {2, 50}, {1, 1}, {8, 4}, {10, 70}, {11, -9}};
    for (const auto& [kind, value] : commands) SetLayer::debugMatch(kind, value);
    EXPECT_EQ(saved("_maxlevel") + saved("_hardlevel") + saved("_ranklevel"), 30 + 1 + 1);
    EXPECT_EQ(saved("_tool2"), 4);
    EXPECT_EQ(saved("_money"), 70);
    EXPECT_EQ(key::life.get(), 0);

    show<SetLayer>();
    SetLayer::debugMatch(3, 0);
    game.wait(1);
    EXPECT_THAT(popups(), ElementsAre("WinLayer"));
    // 49 is accepted where 50 was refused above, so it is the upper end of that range.
    SetLayer::debugMatch(2, 49);
    expectNewScene("LevelScene");
    EXPECT_EQ(saved("_hardlevel"), 49);
}

}  // namespace
