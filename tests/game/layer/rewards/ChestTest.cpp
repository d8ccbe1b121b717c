/*
 * Opens level chests and star chests from the map's buttons and follows them until the map
 * returns. The prizes must be in the save at the tap, before the drawing has shown them, and
 * repeated taps must not pay again. A second draw costs a finished video, and the chest can also
 * be left without it. Where no chest is due, the same buttons lead to popups that count the way to
 * the next one.
 */
#include "Classes/layer/rewards/ChestPrizes.h"
#include "Classes/utils/DataManager.h"
#include "tests/support/RewardsTest.h"

namespace {

// Waited after a claim, so that the drawn prizes can be read and the next buttons answer.
constexpr double kDrawSeconds = 4.2;

using ChestTest = RewardsTest;

TEST_F(ChestTest, ALevelChestIsStoredAtTheTapAndAVideoDrawsOnceMore) {
    enterBareMap(250, {{"_boxoflevel", 2}});
    press("Button_level");
    game.back();
    EXPECT_FALSE(isShown("Button_x"));
    tapThrice("Button_claim");
    // Checked before any waiting: three taps gave one draw, and the chest number moved from 2 to
    // 3.
    EXPECT_EQ(stored(), holdingsOf({.tools = {0, 1, 0}, .coins = 15}));
    EXPECT_EQ(savedText("_lifelist"), "1");
    EXPECT_EQ(saved("_boxoflevel"), 3);
    game.wait(kDrawSeconds);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"x15", "x1", "x1"}));

    tapThrice("Button_claim");
    game.wait(2);
    EXPECT_THAT(texts(), Not(Contains("x15")));
    game.tap("Button_video");
    // A video answered with 0 pays nothing and leaves the button usable for the next try.
    game.answerVideo(0);
    EXPECT_EQ(stored(), holdingsOf({.tools = {0, 1, 0}, .coins = 15}));
    watchVideo("Button_video");
    // The second draw adds the same prizes again: 1 + 1 tools, 15 + 15 coins and a second "1" in
    // the life list. The chest number stays at 3, since this is still the same chest.
    EXPECT_EQ(stored(), holdingsOf({.tools = {0, 2, 0}, .coins = 30}));
    EXPECT_EQ(savedText("_lifelist"), "11");
    EXPECT_THAT(hostCalls(), testing::IsSupersetOf(
                                 {"showVideo(Video_Chest)", "UMUserAgent(bonus, lv_box_ad_get)"}));

    game.wait(kDrawSeconds);
    tapThrice("Button_claim");
    expectNewScene("LevelScene", 3);
    EXPECT_EQ(stored(), holdingsOf({.tools = {0, 2, 0}, .coins = 30}));
    EXPECT_EQ(saved("_boxoflevel"), 3);
}

TEST_F(ChestTest, AStarChestCanBeLeftWithoutTheVideoAndIsThenUsedUp) {
    enterBareMap(450, {{"_maxstar", 39}});
    press("Button_star");
    game.tap("Button_claim");
    game.wait(kDrawSeconds);
    game.tap("Button_claim");
    game.wait(2);
    game.host().setAnswer("hasVideo", false);
    game.tap("Button_video");
    EXPECT_THAT(texts(), Contains("ADs is loading......"));
    game.tap("Button_x");
    expectNewScene("LevelScene", 3);
    EXPECT_EQ(stored(), holdingsOf({.outTools = {0, 1, 0}, .coins = 10}));
    EXPECT_EQ(savedText("_lifelist"), "2");

    game.wait(1.1);
    dismissPopups();
    press("Button_star");
    EXPECT_THAT(popups(), ElementsAre("StarChestLayer"));
    // Star chests come at multiples of 20, so 39 stars leave 1 to go to 40.
    EXPECT_EQ(textOf("Text_1"), "1 star");
}

TEST_F(ChestTest, TheProgressPopupsCountTheWayToTheNextChest) {
    // Chest numbers this high keep any chest from being due, so the buttons open the progress
    // popups. Level 11 has 9 to go to 20, while level 20 itself already counts 10 to go to 30; 19
    // checks the singular.
    enterBareMap(11, {{"_boxoflevel", 99}, {"_boxofstar", 99}});
    const struct {
        int level, stars;
        const char* button;
        const char* count;
    } cases[] = {{11, 0, "Button_level", "9 Levels"},
                 {19, 0, "Button_level", "1 Level"},
                 {20, 0, "Button_level", "10 Levels"},
                 {20, 40, "Button_star", "20 stars"}};
    for (const auto& [level, stars, button, count] : cases) {
        DataManager::getInstance()->setMaxLv(kNormalMode, level);
        DataManager::getInstance()->setMaxStar(stars);
        press(button);
        EXPECT_EQ(textOf("Text_1"), count);
        game.tap("Button_get");
        expectMapAtRest();
    }
    key::rankMode.set(true);
    press("Button_level");
    EXPECT_FALSE(isShown("Text_1"));
    EXPECT_EQ(textOf("Text_1_0"), "Continue to open Level Chest \n after updating.");
}

TEST(ChestPrizesTest, TheRowChangesEveryHundredLevelsAndComesRound) {
    using enum PrizeType;
    // Both sides of each change are tried: 100 still has the row of level 1, 101 has the next, and
    // 1001 is back at the first.
    const std::pair<int, PrizeType> lastCards[] = {
        {1, Hammer}, {100, Hammer}, {101, Life}, {1000, Life}, {1001, Hammer}};
    for (const auto& [level, type] : lastCards) {
        EXPECT_EQ(chestPrizes(kLevelChest, level).back().type, type) << level;
    }
}

}  // namespace
