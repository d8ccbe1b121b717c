/*
 * Opens the win streak popup with chosen values for the streak and for the streak shown last, then
 * watches the lit step, the marker and the bar move from one to the other. The step is sampled
 * shortly after opening and again once the climb has had time to end. A second test puts the popup
 * in the queue behind another one and follows the bar's progress.
 */
#include "Classes/layer/rewards/LianShengLyaer.h"
#include "tests/support/RewardsTest.h"

namespace {

class WinStreakTest : public RewardsTest {
protected:
    void SetUp() override { enterBareMap(55); }

    // 0 when none is. The lit step has the moving medal in place of its badge.
    static int litStep() {
        int lit = 0;
        for (int step = 1; step <= kStreakSteps; ++step) {
            const bool isLit = isShown(format("light_%d", step - 1));
            // Lights are numbered from 0 and badges from 1. For any step exactly one of the two
            // may be visible.
            EXPECT_NE(isLit, isShown(format("jiangpai%d", step)));
            // Digits are appended, so two lit steps give 12 or 23, which matches no expected step.
            if (isLit) lit = lit * 10 + step;
        }
        return lit;
    }
};

TEST_F(WinStreakTest, ItClimbsFromTheStepShownLastToTheStreak) {
    // Here from is the step lit after 0.8 seconds and to the one 2 seconds later. A streak of 3
    // with 0 shown lights step 1 first and ends on step 3.
    const struct {
        int streak, shown, from, to;
    } cases[] = {{1, 1, 1, 1}, {0, 2, 0, 0}, {1, 0, 0, 1}, {2, 1, 1, 2},
                 {3, 0, 1, 3}, {3, 2, 2, 3}, {5, 2, 2, 2}, {5, 5, 3, 3}};
    std::optional<float> foot;
    for (const auto& [streak, shown, from, to] : cases) {
        SCOPED_TRACE(format("streak %d, shown %d", streak, shown));
        key::winStreak.set(streak);
        key::winStreakShown.set(shown);
        game.tap("Button_ls");
        game.wait(0.8);
        // Stored already while the climb is still under way.
        EXPECT_EQ(key::winStreakShown.get(), streak);
        EXPECT_EQ(litStep(), from);
        game.wait(2);
        EXPECT_EQ(litStep(), to);
        const Node* marker = drive::findShown("bg/jiantou");
        ASSERT_EQ(marker != nullptr, to > 0);
        if (marker) {
            // The first case ends on step 1, so its marker gives the foot for all later ones. On
            // step 3 the marker is 380 higher and the bar stands at 100. A first case that ended
            // higher would shift every height.
            foot = foot.value_or(marker->position().y);
            EXPECT_NEAR(marker->position().y - *foot, 190 * (to - 1), 0.01);
            EXPECT_EQ(percentOf("bg/LoadingBar"), 50 * (to - 1));
        }
        game.tap("Button_get");
        expectMapAtRest();
    }
}

TEST_F(WinStreakTest, TheClimbWaitsForItsTurnInTheQueue) {
    key::winStreak.set(2);
    key::winStreakShown.set(1);
    press("Button_task");
    openPopup(&map(), LianShengLyaer::create(), PopupTag::Activity);
    game.wait(5);
    game.tap("bg/Button_1");
    expectPopup("LianShengLyaer");
    // Five seconds passed behind the other popup, yet the climb has not begun.
    EXPECT_EQ(litStep(), 1);

    std::vector<int> percents{0};
    game.waitUntil(
        [&] {
            const auto percent = static_cast<int>(percentOf("bg/LoadingBar"));
            // Keeps a whole percent only when it changes, so the list does not depend on how many
            // frames show the same value.
            if (percent != percents.back()) percents.push_back(percent);
            return percent == 50;
        },
        3);
    // The steps shrink from 10 to 1 as the bar slows down, and the end is set exactly from 46.
    EXPECT_THAT(percents, ElementsAre(0, 10, 18, 24, 29, 33, 36, 38, 40, 42, 43, 44, 45, 46, 50));
}

}  // namespace
