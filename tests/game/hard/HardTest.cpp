/*
 * The hard track is played from its list of stages to a win and back, and its rewards are claimed
 * in both columns. A win moves "_hardlevel" on and pays coins, after which the track shows its
 * advance before it can be used; becomesUsable waits for that. Stages count from 1 in the list and
 * in the saved level, while the prize functions take rows from 0.
 */
#include "Classes/hard/HardRewards.h"
#include "Classes/sdk/SDKUtil.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/FlowTest.h"

namespace {

class HardTest : public FlowTest {
protected:
    // The tap goes to a point in the window, so the list has to be moved to the stage before its
    // button is measured.
    void tapReward(int stage, const char* button) {
        auto* list = drive::findShown<ListView>();
        list->jumpToItem(stage - 1);
        game.tap(list->item(stage - 1)->child(button)->boxInWindow().centre());
    }
    void playAndWin() {
        press("Button_play");
        game.tap("Button_play");
        expectNewScene("GameScene");
        makeWinningMove();
        expectPopup("HardWinLayer");
        game.wait(3);
    }
    // Returns the outcome so that each test can stop on it with ASSERT_TRUE, which cannot be used
    // in a function that returns a value.
    bool becomesUsable() {
        game.wait(1.1);  // for the transition's cover
        return game.waitUntil([] { return !LevelScene::rewarding; }, 6);
    }
};

TEST_F(HardTest, AStageIsWonAndBothItsRewardsAreClaimedOnce) {
    launchAt(30);
    enterHardTrack();
    tapReward(1, "Button_nol");
    EXPECT_THAT(texts(), Contains("Get props through more levels!"));

    playAndWin();
    EXPECT_EQ(saved("_hardlevel"), 2);
    EXPECT_EQ(saved("_comlevel"), 1);
    hammer("Button_next");
    expectNewScene("Hard");
    EXPECT_EQ(saved("_money"), 30);
    // The scene first comes up with the stage just won and moves on to the next while the player
    // waits.
    EXPECT_THAT(texts(), Contains("Hard 1"));
    ASSERT_TRUE(becomesUsable());
    EXPECT_THAT(texts(), Contains("Hard 2"));

    // Lowered first so that the refill to five, which comes with the free reward, can be seen.
    key::life.set(2);
    tapReward(1, "Button_nol");
    const int free = mainPrize(Column::Free, 0).amount, paid = mainPrize(Column::Paid, 0).amount;
    EXPECT_EQ(saved("_money"), 30 + free);
    EXPECT_EQ(key::life.get(), 5);
    ASSERT_TRUE(becomesUsable());
    // The free reward is taken already and the paid one is still locked. A second payment would
    // show in the sum checked after the purchase.
    tapReward(1, "Button_nol");
    tapReward(1, "Button_vip");
    EXPECT_THAT(texts(), Contains("You need to buy the Treasure Map !"));
    EXPECT_FALSE(isShown("claim_1") || isShown("claim_2"));

    game.tap("Button_pay");
    game.answerPurchase(1, PurchaseItem::HardPass);
    EXPECT_TRUE(isShown("claim_2"));
    tapReward(1, "Button_vip");
    EXPECT_EQ(saved("_money"), 30 + free + paid);
    EXPECT_EQ(savedText("_hatlist")[1], '1');

    // Entering the track again checks that the purchase and both claims were saved and not just
    // held by the old scene.
    enterHardTrack();
    EXPECT_FALSE(isShown("Button_pay"));
    for (const char* button : {"Button_nol", "Button_vip"}) tapReward(1, button);
    EXPECT_EQ(saved("_money"), 30 + free + paid);
}

TEST_F(HardTest, TheLastStageDoubledByAVideoEndsTheTrack) {
    launchAt(30, {{"_hardlevel", 50}});
    enterHardTrack();
    playAndWin();
    game.tap("Button_free");
    game.answerVideo(1);
    // The second answer must not pay again: 60 is one win of 30, doubled once.
    game.answerVideo(1);
    expectNewScene("Hard");
    EXPECT_EQ(saved("_money"), 60);
    // One past the last stage marks the track as finished, and so no play button is offered.
    EXPECT_EQ(saved("_hardlevel"), 51);
    ASSERT_TRUE(becomesUsable());
    EXPECT_FALSE(isShown("Button_play") || Hard::m_playNext);
    game.tap("Button_x");
    expectNewScene("LevelScene");
}

TEST_F(HardTest, ExtrasThatComeWithACostumeAreGivenOnlyWhileItIsNew) {
    launchAt(30);
    // Row 49 is stage 50. Its first claim gives three prizes; the repeat below gives one, because
    // the costume is owned by then and its extras fall away. "_outtool3" therefore stays at 1.
    EXPECT_EQ(claimPrizes(Column::Free, 49).size(), 3u);
    EXPECT_EQ(claimPrizes(Column::Paid, 0).size(), 1u);
    EXPECT_EQ(claimPrizes(Column::Free, 49).size(), 1u);
    EXPECT_EQ(saved("_outtool3"), 1);
    claimPrizes(Column::Paid, 48);
    claimPrizes(Column::Paid, 49);
    // One character for each costume, counted from 0: numbers 1 and 10 are owned.
    EXPECT_EQ(savedText("_hatlist").substr(0, 11), "01000000001");
    EXPECT_EQ(saved("_outtool3"), 2);
    EXPECT_EQ(saved("_tool2"), 1);
}

TEST_F(HardTest, OnlyItsGuideUnlocksABoosterOnAHardBoard) {
    launchAt(300, {{"_tool1", 4}, {"_tool2", 5}});
    key::toolUnlocked[0].set(true);
    key::toolUnlocked[2].set(true);
    // The second booster reads -1 although five are held, since its own flag was never set.
    EXPECT_THAT(drive::openHardStage(game, 1).m_toolCount, ElementsAre(4, -1, -1));
}

}  // namespace
