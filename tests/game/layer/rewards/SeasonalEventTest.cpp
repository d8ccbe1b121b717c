/*
 * Tests the seasonal event, where bells earn boxes within a cycle of limited length, and the
 * ladder of free gifts that renews each day. SetUp() starts a cycle and dismisses its
 * announcement, so each test begins on a free map. The tests then write bells and claims directly
 * into the saved event data, claim through the popups, and compare what is stored before and
 * after. Moving the wall clock ends the cycle or the day while a popup is open.
 */
#include "Classes/layer/rewards/FreeRewardLayer.h"
#include "Classes/layer/rewards/SeasonalEvent.h"
#include "Classes/utils/DataManager.h"
#include "engine/core/Clock.h"
#include "tests/support/RewardsTest.h"

namespace {

class SeasonalEventTest : public RewardsTest {
protected:
    // The first visit begins a cycle, which ends tomorrow and announces itself.
    void SetUp() override {
        launchAt(18);
        key::eventEndDate.set("20260701");
        enterMap();
        // A failed ASSERT in SetUp() keeps the test body from running, so no test goes on without
        // a fresh cycle.
        ASSERT_THAT(popups(), ElementsAre("ChristmasLayer"));
        ASSERT_THAT(textOf("timetext"), testing::StartsWith("1d"));
        dismissPopups();
    }

    // Replaces both values at once. The claims include the gift of the start, so 1 means that no
    // box has been taken yet.
    static void setCycle(int bells, int claims) {
        *DataManager::getInstance()->GetChristamasData() = {bells, claims};
    }
    // With every box due at once, so that a second claim would not go unnoticed.
    void claimBoxes(int multiplier, const std::function<void()>& claim) {
        setCycle(50, 1);
        // claims is the index of the next reward as well as the number already taken. It moves on
        // inside the check of the saved value below, which GoogleTest evaluates once; removing
        // that check would leave the loop without an end.
        for (int claims = 1; claims < kEventClaims;) {
            const Holdings expected = holdingsOf(kEventClaimRewards[claims].times(multiplier));
            const Holdings before = stored();
            press("Button_christmas");
            EXPECT_EQ(isShown("barbg/Button_1"), claims == 1);
            claim();
            EXPECT_EQ(gainSince(before), expected);
            EXPECT_EQ(saved("_christmasgetnum"), ++claims);
            expectMapAtRest();
            EXPECT_EQ(gainSince(before), expected);
        }
        EXPECT_FALSE(isShown("Button_christmas"));
    }
};

TEST_F(SeasonalEventTest, TheStartIsAGiftAndThenLeadsToTheNextLevel) {
    press("Button_christmas");
    tapThrice("Button_start");
    expectMapAtRest();
    EXPECT_EQ(stored(), holdingsOf(kEventClaimRewards[0]));

    // Three claims are the start and two boxes, and the third box needs 50 bells, hence 1 to go.
    // The bar has two full thirds and 29 of the 30 bells from 20 to 50, about 98.8 percent.
    setCycle(49, 3);
    press("Button_christmas");
    EXPECT_EQ(textOf("bg/Text"), "Pass levels to get next reward \nwith 1 Bells!");
    EXPECT_NEAR(percentOf("barbg/LoadingBar"), 33.3 * (2 + 29.0 / 30), 0.01);
    EXPECT_FALSE(isShown("Button_claim") || isShown("Button_double"));
    tapThrice("Button_start");
    game.wait(1);
    EXPECT_THAT(dismissPopups(), ElementsAre("PlayLayer"));
}

TEST_F(SeasonalEventTest, EachBoxIsPaidOnce) {
    claimBoxes(1, [this] { tapThrice("Button_claim"); });
}

TEST_F(SeasonalEventTest, AWatchedVideoDoublesEachBoxOnce) {
    claimBoxes(2, [this] {
        game.tap("Button_double");
        // A video that was not finished must neither pay nor use up the chance to double.
        game.answerVideo(0);
        watchVideo("Button_double");
    });
    EXPECT_THAT(hostCalls(),
                testing::IsSupersetOf({"showVideo(Video_ChristmasDouble)",
                                       "FirebaselogEvent(Christmas_Day, chest3_video, 1, )"}));
}

TEST_F(SeasonalEventTest, TheEndOfACycleClosesItsPopupAndTheNextStartsAfresh) {
    setCycle(5, 1);
    press("Button_christmas");
    // The rest of today and one whole day more reach the end of tomorrow, when the cycle is over.
    wallClock::advance(kSecondsPerDay + TimeRecorder::GetRemainingTime());
    game.wait(2);
    // With one claim made the old popup had no use for a start button; its presence shows that the
    // popup of a new cycle has taken its place.
    EXPECT_TRUE(isShown("Button_start"));
    EXPECT_THAT(dismissPopups(), ElementsAre("ChristmasLayer"));
    EXPECT_EQ(saved("_christmasgetnum"), 0);
}

TEST_F(SeasonalEventTest, TheFreeGiftsComeInOrderAndOnceEach) {
    for (int gift = 0; gift < kFreeGiftsPerDay; ++gift) {
        SCOPED_TRACE(gift);
        const Holdings before = stored();
        // The buttons are numbered from 1 and the gifts from 0. The first gift is free, the later
        // ones need a video, and each opens after the one before it is taken.
        const std::string button = format("ban%d/Button_claim", gift + 1);
        press("Button_freereward");
        EXPECT_FALSE(isShown(button + "/clock"));
        if (gift == 0) {
            game.tap("ban2/Button_claim");
            EXPECT_THAT(texts(), Contains("The reward has been locked!"));
            tapThrice(button);
        } else {
            EXPECT_TRUE(isShown(format("ban%d/gou", gift)));
            game.tap(button);
            game.answerVideo(0);
            EXPECT_EQ(stored(), before);
            watchVideo(button);
        }
        EXPECT_EQ(gainSince(before), holdingsOf(kFreeGifts[gift]));
        EXPECT_EQ(saved("_freerewardindex"), gift + 1);
        expectMapAtRest();
    }
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_FreeReward)"));
    EXPECT_FALSE(isShown("Button_freereward"));
}

TEST_F(SeasonalEventTest, ALadderThatWaitedInTheQueueKnowsWhatWasTakenMeanwhile) {
    press("Button_freereward");
    // The first popup is still open, so this one waits in the queue although it was created before
    // the claim. When its turn comes it must show gift 1 as taken and gift 2 as unlocked.
    openPopup(&map(), FreeRewardLayer::create(), PopupTag::FreeGifts);
    game.tap("ban1/Button_claim");
    game.wait(4);
    EXPECT_THAT(popups(), ElementsAre("FreeRewardLayer"));
    EXPECT_FALSE(isShown("ban1/Button_claim") || isShown("ban2/Button_claim/clock"));
}

TEST_F(SeasonalEventTest, TheLadderShowsOneTipAtATimeAndClosesAtMidnight) {
    press("Button_freereward");
    game.tap("ban6/Button_box");
    game.tap("ban2/Button_box");
    EXPECT_TRUE(isShown("ban2/Button_box/gift_tip"));
    EXPECT_FALSE(isShown("ban6/Button_box/gift_tip"));
    // Moves the clock to midnight, where the popup has to close by itself.
    wallClock::advance(TimeRecorder::GetRemainingTime());
    expectMapAtRest();
}

}  // namespace
