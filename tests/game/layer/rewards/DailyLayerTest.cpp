#include "Classes/layer/rewards/DailyLayer.h"
#include "engine/core/Clock.h"
#include "tests/support/RewardsTest.h"

namespace {

constexpr int kWaitSeconds = 8 * kSecondsPerHour;
constexpr int kDays = std::size(kDailySteps);

class DailyLayerTest : public RewardsTest {
protected:
    // Round the ladder and on to its first step again.
    void climb(int multiplier, const std::function<void()>& claim) {
        enterBareMap(7);
        for (int day = 0; day <= kDays; ++day) {
            Holdings expected = holdingsOf(kDailySteps[day % kDays]);
            SCOPED_TRACE(day);
            for (int& amount : expected) amount *= multiplier;
            const Holdings before = stored();
            press("Button_daily");
            EXPECT_EQ(isShown("gou1"), day % kDays > 0);
            claim();
            EXPECT_EQ(gainSince(before), expected);
            expectMapAtRest();
            EXPECT_EQ(gainSince(before), expected);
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

TEST_F(DailyLayerTest, TheClaimButtonsStandOnThePanelAndTheWordsOfWaitingOnlyWithoutThem) {
    enterBareMap(7);
    press("Button_daily");
    game.wait(2.3);
    const Rect panel = drive::findShown("daily_bang")->boxInWindow();
    for (const char* name : {"Button_free", "Button_get"}) {
        SCOPED_TRACE(name);
        const Node* button = drive::findShown(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(encloses(panel, button->boxInWindow()));
    }
    EXPECT_FALSE(isShown("later"));

    tapThrice("Button_get");
    expectMapAtRest();
    press("Button_daily");
    EXPECT_TRUE(isShown("later"));
}

TEST_F(DailyLayerTest, AVideoDoublesEachStepOnce) {
    climb(2, [this] { watchVideo("Button_free"); });
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_Daily)").Times(8));
}

TEST_F(DailyLayerTest, TheNextStepComesAfterEightHoursWhileThePopupIsOpen) {
    enterBareMap(7);
    press("Button_daily");
    watchVideo("Button_free");
    expectMapAtRest();

    press("Button_daily");
    EXPECT_THAT(textOf("time"), testing::StartsWith("Fresh in : 07:59:5"));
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
    EXPECT_EQ(textOf("lan_1/Text"), "2");
    EXPECT_EQ(textOf("lan_2/Text"), "6");
}

}  // namespace
