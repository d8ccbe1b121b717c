/*
 * Covers what a win pays, what it records and where it leads. Some tests win with a real move and
 * tap through the popup with its coins, video and way back to the map. Others call record, which
 * books a win without playing a level, to go through many levels quickly. Paying and recording
 * must each happen once, however often a button is tapped or the data is set.
 */
#include "Classes/layer/flow/WinLayer.h"

#include "Classes/utils/DataManager.h"
#include "tests/support/FlowTest.h"

namespace {

class WinLayerTest : public FlowTest {
protected:
    void win(int level) {
        enterLevel(level);
        makeWinningMove();
        expectPopup("WinLayer");
    }
    // Progress is put at the level being won before the popup gets its data. The data is set twice
    // on purpose: the second call must not count the win again.
    static void record(int mode, int level) {
        key::rankMode.set(mode == kRankMode);
        DataManager::getInstance()->setMaxLv(mode, level);
        WinLayer* popup = WinLayer::create();
        popup->setData(2, 100);
        popup->setData(2, 100);
    }
};

TEST_F(WinLayerTest, CollectingPaysOnceAndLeadsToTheMap) {
    win(12);
    EXPECT_EQ(saved("_maxlevel"), 13);
    // Taps during the first second fall on deaf buttons, which keeps a player's last taps in the
    // level from closing the popup.
    hammer("Button_x", 1);
    EXPECT_EQ(saved("_money"), 0) << "the first taps are ignored";
    game.wait(2);
    game.tap("Button_next");
    EXPECT_EQ(saved("_money"), 30);
    // The coins were paid by the tap before; the taps that follow while the popup leaves must add
    // nothing.
    hammer("Button_x", 3.5);
    expectNewScene("LevelScene");
    EXPECT_EQ(saved("_money"), 30);
    EXPECT_EQ(LevelScene::curLevel, 13);
}

// Straight after the last level the map turns its play button over to rank mode in full view. A
// start popup that opens before that, through the event's popup, is already rank mode's.
TEST_F(WinLayerTest, AStartRightAfterTheLastLevelIsRankModes) {
    launchAt(2000);
    // Marks the other introductions as seen, so their popups do not get in the way on the map.
    for (const key::Flag& seen : {key::hasRated, key::levelChestGuideShown,
                                  key::starChestGuideShown, key::rankIntroShown}) {
        seen.set(true);
    }
    key::eventEndDate.set("20260701");
    drive::openLevel(game, 2000);
    makeWinningMove();
    expectPopup("WinLayer");
    game.wait(3);
    game.tap("Button_next");
    expectNewScene("LevelScene");
    game.wait(1.1);
    dismissPopups();
    *DataManager::getInstance()->GetChristamasData() = {0, 1};  // its first gift is taken
    game.tap("Button_christmas");
    game.wait(1);
    // If the button had turned already, the checks below would pass without proving anything, so
    // the test stops here.
    ASSERT_FALSE(key::rankMode.get()) << "the play button has turned already";
    game.tap("Button_start");
    game.wait(1);
    EXPECT_THAT(popups(), Contains("PlayLayer"));
    EXPECT_TRUE(key::rankMode.get());
    EXPECT_THAT(texts(), Contains("Rank 1"));
    EXPECT_THAT(engine::missingNames(), IsEmpty());
}

TEST_F(WinLayerTest, AVideoThatEndsAfterCollectingPaysNothingMore) {
    win(12);
    game.wait(3);
    game.tap("Button_free");
    game.wait(1.5);
    // Collects while the video is still running. Its late answer may not lift the 30 coins to 60.
    game.tap("Button_next");
    game.answerVideo(1);
    expectNewScene("LevelScene");
    EXPECT_EQ(saved("_money"), 30);
}

TEST_F(WinLayerTest, AnEarlyVideoDoublesTheCoinsAndCollectStillShowsOnTime) {
    win(12);
    game.wait(0.5);
    game.tap("Button_free");
    game.answerVideo(1);
    EXPECT_EQ(saved("_money"), 60);
    game.wait(2.2);
    EXPECT_TRUE(isShown("Button_next"));
    // The doubled sum is already in the save, so collecting pays neither 30 nor 60 on top.
    hammer("Button_next", 0.5);
    expectNewScene("LevelScene");
    EXPECT_EQ(saved("_money"), 60);
}

TEST_F(WinLayerTest, AWinIsRecordedOnceByTheRulesOfItsLevel) {
    struct Case {
        int mode, level, pigBefore, pigAfter, streak, progress;
        bool newStages;
    };
    launchWith();
    int stars = 0;
    // The pig bank gains 200 a win up to a cap of 2000: 1799 becomes 1999, but 1999 becomes 2000.
    // Level 35 adds nothing to it and neither does rank mode. The streak grows from level 51 on
    // and in rank mode. Progress moves from 2000 to 2001 and stays there, while rank mode moves on
    // from 20 to 21.
    for (const Case& c :
         {Case{kNormalMode, 35, 100, 100, 0, 36, false},
          Case{kNormalMode, 50, 1799, 1999, 0, 51, false},
          Case{kNormalMode, 51, 1999, 2000, 1, 52, false},
          Case{kNormalMode, 2000, 2000, 2000, 1, 2001, false},
          Case{kNormalMode, 2001, 0, 200, 1, 2001, true}, Case{kRankMode, 20, 0, 0, 1, 21, true},
          Case{kRankMode, 21, 0, 0, 1, 22, false}}) {
        SCOPED_TRACE(c.level);
        key::pigBankCoins.set(c.pigBefore);
        key::winStreak.set(0);
        // Emptied for each case, so any content afterwards was written by this win.
        key::rankStages.set("");
        record(c.mode, c.level);
        EXPECT_EQ(key::pigBankCoins.get(), c.pigAfter);
        EXPECT_EQ(key::winStreak.get(), c.streak);
        EXPECT_EQ(saved(c.mode == kRankMode ? "_ranklevel" : "_maxlevel"), c.progress);
        EXPECT_EQ(!key::rankStages.get().empty(), c.newStages);
        // The total runs on through the cases, two stars each. The addition inside the macro is
        // sound because its arguments are evaluated once.
        EXPECT_EQ(saved("_maxstar"), stars += 2);
    }
}

TEST_F(WinLayerTest, WinsCountForTheDailyQuestAndTheEvent) {
    launchWith({{"_comlevel", 9}, {"_christmasgetnum", 1}});
    record(kNormalMode, 24);
    EXPECT_EQ(saved("_comlevel"), 9);
    // The quest starts counting at level 25 and goes from 9 to 10, where it stops although level
    // 26 is won as well. The event counts all three wins.
    record(kNormalMode, 25);
    record(kNormalMode, 26);
    EXPECT_EQ(saved("_comlevel"), 10);
    EXPECT_EQ(saved("_christmastargetnum"), 3);
}

TEST_F(WinLayerTest, TheRatePopupLeadsToOneWonPopup) {
    enterLevel(20);
    makeWinningMove();
    expectPopup("RateLayer");
    game.wait(1);
    // Repeated taps on the rate popup must not open a second popup for the win.
    hammer("Button_1", 0.3);
    game.wait(1);
    EXPECT_THAT(popups(), ElementsAre("WinLayer"));
    EXPECT_TRUE(key::hasRated.get());
    EXPECT_EQ(saved("_maxlevel"), 21);
}

}  // namespace
