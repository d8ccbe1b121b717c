/*
 * Runs the quest popup over a bare map whose progress counts are set on entry, then collects
 * finished quests and follows unfinished ones to a video or back to the map. Results are read from
 * the saved keys and from the rows' own texts. The popup has to be opened again to see a new day,
 * after the clock has moved and the map has been entered anew.
 */
#include "engine/core/Clock.h"
#include "tests/support/RewardsTest.h"

namespace {

using TaskLayerTest = RewardsTest;

TEST_F(TaskLayerTest, EachQuestPaysOnceAndTheLastBringsTheBonusUntilTomorrow) {
    enterBareMap(28, {{"_comlevel", 10}, {"_usetoolnum", 5}, {"_watchvideo", 8}});
    press("Button_task");
    // Running totals, so the order matters: 2, then 1 more, then 7, which is 2 for the last quest
    // and 5 for the bonus.
    const std::pair<const char*, int> carrotsAfter[] = {
        {"kuang2", 2}, {"kuang1", 3}, {"kuang3", 10}};
    for (const auto& [row, carrots] : carrotsAfter) {
        EXPECT_TRUE(isShown("btn_luobo"));
        tapThrice(format("%s/Button_get", row));
        EXPECT_EQ(saved("_lobo"), carrots);
        game.wait(0.5);
        EXPECT_TRUE(isShown(format("%s/gou", row)));
    }
    game.tap("bg/Button_1");
    expectMapAtRest();

    press("Button_task");
    EXPECT_FALSE(isShown("Button_get") || isShown("btn_luobo"));
    EXPECT_EQ(drive::findShown("glod/gou")->opacity(), 255);
    EXPECT_EQ(textOf("kuang1/Text_1"), "10/10");

    // Half a second past the reset, so the new countdown has only just begun and reads 23:59:5x.
    wallClock::advance(TimeRecorder::GetRemainingTime() + 0.5);
    enterBareMap();
    press("Button_task");
    EXPECT_EQ(textOf("kuang1/Text_1"), "0/10");
    EXPECT_THAT(textOf("bg/time"), testing::StartsWith("Fresh in : 23:59:5"));
}

TEST_F(TaskLayerTest, UnfinishedQuestsLeadToAVideoOrBackToTheMap) {
    enterBareMap(28, {{"_comlevel", 9}, {"_watchvideo", 7}});
    press("Button_task");
    EXPECT_FLOAT_EQ(percentOf("kuang1/LoadingBar"), 90);
    game.tap("kuang3/Button_get");
    game.answerVideo(0);
    game.wait(0.3);
    EXPECT_EQ(textOf("kuang3/Text_1"), "7/8");

    watchVideo("kuang3/Button_get");
    game.wait(0.3);
    EXPECT_EQ(textOf("kuang3/Text_1"), "8/8");
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_Task)"));
    EXPECT_EQ(saved("_lobo"), 0);
    game.tap("kuang3/Button_get");
    // Collecting replaces the count of 8 with 999.
    EXPECT_EQ(saved("_watchvideo"), 999);

    game.tap("kuang1/Button_get");
    expectMapAtRest();
    EXPECT_EQ(saved("_lobo"), 2);
}

}  // namespace
