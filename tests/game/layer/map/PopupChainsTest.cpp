/*
 * Checks which popups the map opens, and in what order, when the player returns from a win and
 * when the map is simply opened. A win is imitated by setting static fields of LevelScene and the
 * saved star total before the map is shown; the map's greeting then has to run out before the
 * popups are collected. The chains come back as lists of layer names in the order in which they
 * were dismissed. Flags, saved values and statics live on between the chains of one test, so a
 * later expectation often depends on what an earlier chain has already used up.
 */
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/GlobalSchedule.h"
#include "tests/support/MapTest.h"

namespace {

using Names = std::vector<std::string>;

class PopupChainsTest : public MapTest {
protected:
    // Both the static and the saved total must be set before showMap(). The total already includes
    // the new stars, so with 38 saved and 3 won it is 41, and the map has to count back by addstar
    // to begin its greeting at 38.
    void comeBackFromWin(int stars = 3) {
        LevelScene::playNext = true;
        LevelScene::addstar = stars;
        DataManager* data = DataManager::getInstance();
        data->setMaxStar(data->getMaxStar() + stars);
        game.showMap();
    }
    // The map clears playNext when its greeting is over. This is a void function of its own
    // because a failed ASSERT returns without a value, which chainAfterWin() could not do; such a
    // failure leaves this helper, not the test that called it.
    void awaitGreeting() {
        ASSERT_TRUE(game.waitUntil([] { return !LevelScene::playNext; }, 12));
        game.wait(0.5);
    }
    Names chainAfterWin() {
        comeBackFromWin();
        awaitGreeting();
        return dismissPopups();
    }
    Names chainOnOpening() {
        enterMap();
        return dismissPopups();
    }
    // What a player who comes by every day has behind them.
    static void skipRoutine() {
        // The flags are set after the reset, so they stand whatever the reset does to them.
        GlobalSchedule::Dailyreset();
        LevelScene::main_video_shou = 1;
        for (const key::Flag& shown : {key::tasksShown, key::pigBankShown, key::hotOfferShown,
                                       key::noAdOfferShown, key::limitedOfferShown}) {
            shown.set(true);
        }
    }
};

TEST_F(PopupChainsTest, Level26LeadsToThePetAndNothingElse) {
    launchAt(26);
    key::petIntroShown.set(false);
    EXPECT_THAT(chainAfterWin(), IsEmpty());
    // The introduction is no popup of the chain, yet it holds the map: a tap where the shop button
    // stands leaves the page at home, while petbtn works.
    game.tap(drive::findShown("shopbtn")->boxInWindow().centre());
    EXPECT_EQ(map().IndexPage(), LevelScene::kHomePage);
    game.tap("petbtn");
    EXPECT_EQ(map().IndexPage(), LevelScene::kPetPage);
    EXPECT_FALSE(isShown("grade_clip_pet"));
    EXPECT_TRUE(key::petGuideShown.get());

    // The popups that the introduction held back come with the next plain opening.
    EXPECT_THAT(chainOnOpening(),
                ElementsAre("DailyLayer", "WatchVideo", "CountDownSale", "PlayLayer"));
}

TEST_F(PopupChainsTest, Level36ShowsEachNoveltyOnceAndTheFullPiggyBankAgain) {
    launchAt(36);
    key::life.set(2);
    SDKUtil::getInstance()->levelPlayed = true;
    EXPECT_THAT(chainAfterWin(),
                ElementsAre("DailyLayer", "WatchVideo", "TaskLayer", "PigBankLayer",
                            "CountDownSale", "LifeAddTwoLayer", "PlayLayer"));
    EXPECT_EQ(key::pigBankCoins.get(), 200);

    GlobalSchedule::Dailyreset();
    LevelScene::main_video_shou = 1;
    // A bank of 2000 coins brings PigBankLayer back although it was shown before, whereas
    // TaskLayer stays away even after the daily reset. The second opening has PlayLayer alone, so
    // neither the bank nor the offer of lives repeats at once.
    key::pigBankCoins.set(2000);
    EXPECT_THAT(chainOnOpening(), ElementsAre("PigBankLayer", "LifeAddTwoLayer", "PlayLayer"));
    EXPECT_THAT(chainOnOpening(), ElementsAre("PlayLayer"));
    EXPECT_THAT(chainAfterWin(), ElementsAre("CountDownSale", "PlayLayer"))
        << "below level 201 the limited offer waits for a win";
}

TEST_F(PopupChainsTest, SomePopupsComeOnlyAfterAWin) {
    // The rows run in one launch, so each starts with what the rows before it left behind. For
    // {58, 3} the win brings SaleLayer, LianShengLyaer and PlayLayer, and jiangpai shows because 3
    // is above 0.
    const struct {
        int level, streak;
        Names popups;
    } cases[] = {{50, 0, {"SaleLayer", "PlayLayer"}},
                 {51, 0, {"LianShengLyaer", "PlayLayer"}},
                 {58, 3, {"SaleLayer", "LianShengLyaer", "PlayLayer"}},
                 {59, 4, {"PlayLayer"}},
                 {101, 1, {"LevelReward", "PlayLayer"}},
                 {102, 2, {"PlayLayer"}}};
    launchAt(50);
    skipRoutine();
    for (const auto& [level, streak, expected] : cases) {
        DataManager::getInstance()->setMaxLv(kNormalMode, level);
        key::winStreak.set(streak);
        EXPECT_EQ(chainAfterWin(), expected) << level;
        EXPECT_EQ(isShown("jiangpai"), streak > 0) << level;
        // Level and streak are still those of the win, so the popups missing here depend on the
        // win itself.
        EXPECT_THAT(chainOnOpening(), ElementsAre("PlayLayer")) << level;
    }
}

TEST_F(PopupChainsTest, Level60IntroducesTheHardTrackOnce) {
    launchAt(60);
    skipRoutine();
    key::hardIntroShown.set(false);
    EXPECT_THAT(chainAfterWin(), IsEmpty());
    // The back key is pressed first and btn_close is still there to tap afterwards, so back must
    // not end the introduction.
    game.back();
    game.tap("btn_close");
    game.tap("Button_play");
    EXPECT_THAT(dismissPopups(), ElementsAre("PlayLayer"));
    EXPECT_THAT(chainOnOpening(), ElementsAre("PlayLayer"));

    // Clearing the flag brings the introduction up again, this time to follow its other way out,
    // into the hard track.
    key::hardIntroShown.set(false);
    enterMap();
    game.tap("btn_Continue");
    expectScene("Hard");
    EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(PopupChainsTest, Level2001BeginsRankModeWhoseWinsBringNoMilestone) {
    launchAt(2001);
    skipRoutine();
    key::rankIntroShown.set(false);
    comeBackFromWin();
    // Read before the greeting ends: the button still names the level just won, and turns to
    // "Level 1" once rank mode is on.
    EXPECT_EQ(textOf("Button_play/level"), "Level 2000");
    awaitGreeting();
    EXPECT_TRUE(key::rankMode.get());
    EXPECT_EQ(textOf("Button_play/level"), "Level 1");
    EXPECT_THAT(dismissPopups(), IsEmpty());
    game.tap("btn_play");
    EXPECT_FALSE(LevelScene::rewarding);

    // At level 101 a win brings LevelReward before PlayLayer; in rank mode PlayLayer comes alone,
    // and a plain opening brings nothing.
    EXPECT_THAT(chainAfterWin(), ElementsAre("PlayLayer"));
    EXPECT_THAT(chainOnOpening(), IsEmpty());
}

TEST_F(PopupChainsTest, TheChestGuidesComeInTurnAndHoldThePage) {
    launchAt(10, {{"_boxoflevel", 1}});
    key::levelChestGuideShown.set(false);
    key::starChestGuideShown.set(false);
    enterMap();
    game.tap("Button_play");
    game.drag({180, 1065}, {700, 1065});
    // Gives a page turn the time to finish, so that one wrongly begun by the drag would be seen.
    game.wait(1);
    EXPECT_EQ(map().IndexPage(), LevelScene::kHomePage);
    game.tap("Button_level");
    EXPECT_THAT(popups(), Contains("LevelChestLayer"));
    EXPECT_TRUE(key::levelChestGuideShown.get());

    // Shown again, the level chest's guide is now left through its own button, and the star
    // chest's guide has had its turn by the time PlayLayer is dismissed. After both, a drag turns
    // the page again.
    key::levelChestGuideShown.set(false);
    EXPECT_THAT(chainAfterWin(), IsEmpty());
    game.tap("btn_Continue");
    EXPECT_THAT(dismissPopups(), ElementsAre("PlayLayer"));
    EXPECT_TRUE(key::starChestGuideShown.get());
    game.drag({600, 700}, {100, 700});
    game.wait(1);
    EXPECT_EQ(map().IndexPage(), LevelScene::kLivesPage);
}

TEST_F(PopupChainsTest, WonStarsFillTheChestWhileTheMapTakesNoTaps) {
    // 38 + 3 makes 41 stars. The count starts from 38 as 18/20, the first star makes 19/20, and
    // the second reaches 40 and opens the chest, so the third changes no text.
    launchAt(8, {{"_maxstar", 38}, {"_boxofstar", 1}});
    skipRoutine();
    comeBackFromWin();
    Names shown;
    while (LevelScene::playNext) {
        const std::string text = isShown("Button_star/Open") ? "Open" : textOf("jingdutia/text");
        // Many passes see the same text; keeping just the changes makes the list independent of
        // the frame rate.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        game.tap(drive::findShown("shopbtn")->boxInWindow().centre());
    }
    EXPECT_THAT(shown, ElementsAre("18/20", "19/20", "Open"));
    EXPECT_EQ(map().IndexPage(), LevelScene::kHomePage);
    EXPECT_EQ(LevelScene::chestnumofstar, 2);
    EXPECT_EQ(textOf("bg1/Button_play/level"), "Level 8");
    EXPECT_TRUE(key::freeToolsGiven[0].get());
}

}  // namespace
