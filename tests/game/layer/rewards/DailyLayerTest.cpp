/*
 * Follows the daily reward through its ladder of steps, by the plain claim and by the video that
 * doubles it. climb() runs the whole ladder and takes the way of claiming as a function, so both
 * ways meet the same checks. Time passes in two ways: game.wait() runs the game, while
 * wallClock::advance() moves the date clock that decides when the next step is due. The other
 * tests cover the popup's timing and looks, and claims that overlap with videos or with the level
 * waiting behind.
 */
#include "Classes/layer/rewards/DailyLayer.h"
#include "engine/core/Clock.h"
#include "tests/support/Looks.h"
#include "tests/support/RewardsTest.h"

namespace {

constexpr int kWaitSeconds = 8 * kSecondsPerHour;
constexpr int kDays = std::size(kDailySteps);

class DailyLayerTest : public RewardsTest {
protected:
    // Round the ladder and on to its first step again.
    void climb(int multiplier, const std::function<void()>& claim) {
        enterBareMap(7);
        // With <= the loop makes one pass more than there are steps: seven steps give eight
        // passes, and the last, day 7, expects step 0 again.
        for (int day = 0; day <= kDays; ++day) {
            Holdings expected = holdingsOf(kDailySteps[day % kDays]);
            SCOPED_TRACE(day);
            for (int& amount : expected) amount *= multiplier;
            const Holdings before = stored();
            press("Button_daily");
            // The first step is ticked on days 1 to 6, but not on day 0 nor on day 7, when a new
            // round begins.
            EXPECT_EQ(isShown("gou1"), day % kDays > 0);
            claim();
            EXPECT_EQ(gainSince(before), expected);
            expectMapAtRest();
            // Checked again once the map is at rest, because coins that fly in late must not be
            // added a second time.
            EXPECT_EQ(gainSince(before), expected);
            // The saved step counts from 1: day 6 leaves 7, and day 7 leaves 1.
            EXPECT_EQ(key::dailyRewardStep.get(), day % kDays + 1);
            wallClock::advance(kWaitSeconds);
        }
    }
};

TEST_F(DailyLayerTest, EachStepIsStoredAtTheTapAndPaidOnce) {
    climb(1, [this] {
        EXPECT_FALSE(isShown("Button_get"));
        game.wait(2.3);
        tapThrice("Button_get");
    });
}

// The video button comes with the popup, and the plain one 2 s after the opening's frames.
TEST_F(DailyLayerTest, TheClaimButtonsComeInTurnAndStandOnThePanel) {
    // 40 frames at 60 a second are about 0.67 s, so the button is due at 2.67 s. It is looked for
    // two frames before, at 2.63 s, and two frames after, at 2.70 s.
    constexpr double kClaimButtonAt = 40 / 60.0 + 2;
    constexpr double kFrameSeconds = 1 / 60.0;
    enterBareMap(7);
    game.tap("Button_daily");
    EXPECT_TRUE(isShown("Button_free"));
    game.wait(kClaimButtonAt - 2 * kFrameSeconds);
    EXPECT_FALSE(isShown("Button_get"));
    game.wait(4 * kFrameSeconds);
    EXPECT_TRUE(isShown("Button_get"));

    game.wait(1);
    const Rect panel = drive::findShown("daily_bang")->boxInWindow();
    for (const char* name : {"Button_free", "Button_get"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(encloses(panel, drive::findShown(name)->boxInWindow()));
    }
}

// The words that ask the player to come back stand under the video button, which hides them.
TEST_F(DailyLayerTest, TheWordsOfWaitingShowWhereTheVideoButtonIsNot) {
    enterBareMap(7);
    press("Button_daily");
    Node* words = drive::findShown("later");
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(encloses(drive::findShown("Button_free")->boxInWindow(), words->boxInWindow()));
    const Snapshot covered = Snapshot::take().value();
    words->setVisible(false);
    // Taking the words away must hardly change the picture where they stand, which proves that the
    // button covers them. isShown() could not tell, as it would find them even under the button.
    EXPECT_LT(differenceWithin(covered, Snapshot::take().value(), words->boxInWindow()), 1);
    words->setVisible(true);

    game.wait(3);
    tapThrice("Button_get");
    expectMapAtRest();
    press("Button_daily");
    EXPECT_TRUE(isShown("later"));
    EXPECT_FALSE(isShown("Button_free"));
}

TEST_F(DailyLayerTest, AVideoDoublesEachStepOnce) {
    climb(2, [this] { watchVideo("Button_free"); });
    // Eight videos: seven steps and the first one again.
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_Daily)").Times(8));
}

TEST_F(DailyLayerTest, TheNextStepComesAfterEightHoursWhileThePopupIsOpen) {
    enterBareMap(7);
    press("Button_daily");
    watchVideo("Button_free");
    expectMapAtRest();

    press("Button_daily");
    // The last digit is left open, since some seconds have passed since the claim.
    EXPECT_THAT(textOf("time"), testing::StartsWith("Fresh in : 07:59:5"));
    // Leaves at most 20 s: after 5 s of play the buttons must still be away, and after 15 more the
    // wait is over.
    wallClock::advance(kWaitSeconds - 20);
    game.wait(5);
    EXPECT_FALSE(isShown("Button_free") || isShown("Button_get"));
    game.wait(15);
    EXPECT_EQ(textOf("time"), "Fresh in : 00:00:00");
    EXPECT_TRUE(isShown("Button_free") && isShown("Button_get"));

    game.tap("Button_free");
    game.answerVideo(0);
    game.tap("Button_x");
    expectMapAtRest();
    EXPECT_EQ(stored(), holdingsOf(kDailySteps[0].times(2)));
    EXPECT_EQ(key::dailyRewardStep.get(), 1);
}

TEST_F(DailyLayerTest, AVideoThatEndsAfterThePlainClaimGivesNothingMore) {
    enterBareMap(7);
    press("Button_daily");
    game.tap("Button_free");
    game.wait(2.3);
    game.tap("Button_get");
    game.answerVideo(1);
    // A new map must bring coins still in flight into _money, and bring them once, although the
    // video has also ended by now.
    enterBareMap();  // before the coins have flown in
    EXPECT_EQ(saved("_money"), kDailySteps[0].coins);
    EXPECT_EQ(stored(), holdingsOf(kDailySteps[0]));
}

TEST_F(DailyLayerTest, TheLevelThatWaitsBehindItOffersTheBoostersJustClaimed) {
    launchAt(12, {{"_outtool2", 4}});
    key::dailyRewardSeen.set(true);
    key::dailyRewardStep.set(3);
    enterMap();
    ASSERT_THAT(popups(), ElementsAre("DailyLayer"));
    watchVideo("Button_free");
    expectPopup("PlayLayer");
    // PlayLayer was queued behind the daily popup, so it must show amounts as they are after the
    // claim: the 4 boosters saved at launch have become 6.
    EXPECT_EQ(textOf("lan_1/Text"), "2");
    EXPECT_EQ(textOf("lan_2/Text"), "6");
}

}  // namespace
