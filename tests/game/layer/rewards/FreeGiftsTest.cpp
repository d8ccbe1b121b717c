/*
 * Covers two sources of gifts: LevelReward, which stores its gift as soon as it is shown, and
 * WatchVideo, which pays for each finished video of the day. In both, stored() already counts
 * coins that have been granted, while the saved _money follows when they arrive. The tests
 * therefore compare the two at different moments, and tap or answer repeatedly to show that
 * nothing is paid twice.
 */
#include "Classes/layer/rewards/LevelReward.h"
#include "Classes/layer/rewards/WatchVideo.h"
#include "tests/support/StoreTest.h"

namespace {

using LevelRewardTest = StoreTest;

TEST_F(LevelRewardTest, ItIsStoredWhenShownAndItsCoinsArriveOnceAfterTheClaim) {
    enterMap(101);
    show<LevelReward>();
    const Holdings gift = holdingsOf({{1, 1, 1}, {0, 0, 1}, kHour, 500});
    EXPECT_EQ(stored(), gift);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Lv:101", "1h", "x500"}));

    hammer("Button_claim", 0.5);
    game.wait(5);
    EXPECT_EQ(stored(), gift);
    EXPECT_EQ(saved("_money"), 500);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(LevelRewardTest, SevenKindsAreAllGrantedAndUnclaimedCoinsWaitForTheNextMap) {
    // The amount of -2 grants nothing and takes no picture: Sprite_1 already shows the third tool,
    // three boosters follow, and the unlimited time comes at Sprite_5.
    writeBundle("level_reward", {{"r_tool1", 1},
                                 {"r_tool2", -2},
                                 {"r_tool3", 3},
                                 {"r_out_tool1", 4},
                                 {"r_out_tool2", 5},
                                 {"r_out_tool3", 6},
                                 {"r_lifetime", 5400},
                                 {"r_coin", 77}});
    // These 800 coins are granted in place of the bundle's 77.
    key::hundredLevelCoins.set(800);
    enterMap(101);
    show<LevelReward>();
    EXPECT_EQ(stored(), holdingsOf({{1, 0, 3}, {4, 5, 6}, 5400, 800}));
    EXPECT_EQ(pictureOf("Sprite_1"), "play/tool_3.png");
    EXPECT_EQ(pictureOf("Sprite_5"), kUnlimitedPicture);
    EXPECT_THAT(missingNames(), Not(Contains(testing::HasSubstr("Sprite_"))));
    // Nobody has tapped the claim; showing the map again is enough to pay the waiting coins.
    showBareMap();
    EXPECT_EQ(saved("_money"), 800);
}

using WatchVideoTest = StoreTest;

TEST_F(WatchVideoTest, EachOfTheDaysFiveVideosPaysOnceAndTheNextDayBringsFiveMore) {
    enterMap();
    Holdings total{};
    for (const Reward& video : kVideoRewards) {
        std::ranges::transform(total, holdingsOf(video), total.begin(), std::plus());
        const Holdings before = stored();
        press("Button_video");
        game.tap("Button_1");
        game.answerVideo(0);
        EXPECT_EQ(stored(), before);
        game.tap("Button_1");
        // The same video reports success twice, but total has grown by a single reward.
        game.answerVideo(1);
        game.answerVideo(1);
        EXPECT_EQ(stored(), total);
        game.wait(4);
        EXPECT_EQ(saved("_money"), total.back());
    }
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_Coin)"));
    EXPECT_FALSE(isShown("Button_video"));

    // The map's button is gone after the fifth video, so the popup is opened directly.
    show<WatchVideo>();
    game.tap("Button_1");
    EXPECT_THAT(texts(), Contains("No More ADs......"));
    EXPECT_EQ(pictureOf("Button_libao2"), "watch a video/dahezi2.png");
    press("Button_2");
    game.away(24 * kHour);
    show<WatchVideo>();
    EXPECT_EQ(key::mapVideosLeft.get(), std::ssize(kVideoRewards));
}

TEST_F(WatchVideoTest, OnlyAClosedGiftTellsWhatItHolds) {
    enterMap();
    // With 3 of 5 videos left, two gifts are open, among them Button_libao1, while Button_libao2
    // is still closed.
    key::mapVideosLeft.set(3);
    press("Button_video");
    game.tap("Button_libao1");
    EXPECT_FALSE(isShown("bubble"));
    hammer("Button_libao2", 0.3);
    // Quick taps must not stack bubbles on one another.
    EXPECT_EQ(std::ranges::count(drive::shownNodes(), "bubble", &Node::name), 1);
}

}  // namespace
