/*
 * Drives the popup for a lost level inside a running game and checks what it stores, logs and
 * opens. The loss is booked while the popup is being shown, so lives, streak and unlimited time
 * have to be set before that point and can be checked straight after it. Its buttons then lead to
 * a retry, to the request for lives or out to the map, and the variant for hard stages is held
 * against the same checks.
 */
#include "Classes/layer/flow/LoseLayer.h"

#include "Classes/hard/HardLoseLayer.h"
#include "Classes/utils/LifeSystem.h"
#include "tests/support/FlowTest.h"

namespace {

using LoseLayerTest = FlowTest;

TEST_F(LoseLayerTest, LosingCostsALifeAndTheStreakAndARetryNothingMore) {
    enterLevel(60, {{"_outtool1", 1}});
    key::life.set(3);
    key::winStreak.set(4);
    show<LoseLayer>();
    EXPECT_EQ(key::winStreak.get(), 0);
    EXPECT_THAT(hostCalls(), Contains("FirebaselogEvent(level_failed, level, 60, )"));
    EXPECT_EQ(SDKUtil::getInstance()->pacingCount, 1);

    game.tap("Button_tool1");
    game.tap("Button_play");
    expectNewScene("GameScene");
    ASSERT_TRUE(drive::settle(game));
    game.wait(3);
    // The sum is reached only if the booster tapped on the popup travels into the new level.
    EXPECT_EQ(board().m_moves, 2 + 3);
    EXPECT_EQ(key::life.get(), 2);
}

TEST_F(LoseLayerTest, LivesStopAtNoneAndThenBothRetriesAskForMore) {
    enterLevel(12);
    key::life.set(0);
    show<LoseLayer>();
    EXPECT_EQ(key::life.get(), 0);
    // Closing the request for lives uncovers the lost popup again, so the second button starts
    // from the same state as the first.
    for (const char* button : {"Button_play", "Button_free"}) {
        press(button);
        EXPECT_THAT(popups(), ElementsAre("LifeLayer", "LoseLayer"));
        press("Button_x");
    }
    // Repeated taps on the way out must still log a single close.
    hammer("Button_x");
    expectNewScene("LevelScene");
    EXPECT_THAT(hostCalls(), Contains(event("event", "fail_close")).Times(1));
}

TEST_F(LoseLayerTest, UnlimitedLivesLoseNothing) {
    enterLevel(12);
    key::life.set(2);
    LifeSystem::getInstance()->setTwoHour(600);
    show<LoseLayer>();
    EXPECT_EQ(key::life.get(), 2);
    EXPECT_THAT(hostCalls(), Not(Contains("FirebaselogEvent(level_failed, level, 12, )")));
}

TEST_F(LoseLayerTest, TheHardVariantSparesTheStreakAndGivesItsFreeRetry) {
    launchAt(5);
    drive::openHardStage(game, 2);
    ASSERT_TRUE(drive::settle(game));
    key::winStreak.set(4);
    show<HardLoseLayer>();
    EXPECT_THAT(texts(), Contains("Hard 2"));
    EXPECT_EQ(pictureOf("Button_tool1"), "play/tool_bg1.png");
    // A life goes here too; the streak is what this variant leaves alone.
    EXPECT_EQ(key::life.get(), 4);
    EXPECT_EQ(key::winStreak.get(), 4);
    game.tap("Button_free");
    game.answerVideo(1);
    EXPECT_EQ(LevelScene::freeBoots, 1);
    expectNewScene("GameScene");

    ASSERT_TRUE(drive::settle(game));
    show<HardLoseLayer>();
    game.tap("Button_x");
    expectNewScene("Hard");
    EXPECT_THAT(hostCalls(), Contains(event("event", "fail_Hard_close")));
}

}  // namespace
