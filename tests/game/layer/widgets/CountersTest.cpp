/*
 * Pins the step sizes of the rolling coin counter and the points at which countdown texts change
 * their units.
 */
#include <gtest/gtest.h>

#include "Classes/layer/widgets/Coins.h"
#include "Classes/layer/widgets/Countdowns.h"

TEST(CoinRollTest, StepsShrinkWithTheGap) {
    // Each row is shown, owned, next. A gap of 10001 closes by 5000 but one of 10000 by only 500,
    // so neighbouring rows sit on either side of a threshold.
    const int steps[][3] = {{0, 10001, 5000}, {0, 10000, 500}, {0, 101, 50}, {0, 11, 5},
                            {0, 10, 1},       {7, 7, 7},       {3, 0, -2}};
    for (const auto& [shown, owned, next] : steps) EXPECT_EQ(rolledCoins(shown, owned), next);
}

TEST(CountdownsTest, UnitsGiveWayAsTheTimeRunsOut) {
    EXPECT_EQ(eventCountdownText(86401), "1d0h");
    EXPECT_EQ(eventCountdownText(3601), "1h0m");
    EXPECT_EQ(eventCountdownText(3600), "60:00");
    EXPECT_EQ(resetText(3601), "Reset:01:00:01");
    EXPECT_EQ(resetText(3599), "Reset:59:59");
    EXPECT_EQ(resetText(60), "Reset:01:00");
    EXPECT_EQ(freshInText(86400), "Fresh in : 24:00:00");
}
