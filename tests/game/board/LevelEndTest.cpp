/*
 * Follows a level from its winning move to the popup or the level that comes next. The helper win
 * returns as soon as tap_skip appears, so a test takes over while moves are still unused and
 * either lets them be played out as specials or taps to skip them.
 */
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/BoardTest.h"

namespace {

class LevelEndTest : public BoardTest {
protected:
    // Wins with the first of five moves.
    void win(int level = kPlainLevel) {
        play({". . . . .", ". . . . .", ". . . . .", "41 . . . ."},
             {{"condition", "82:1"}, {"move", "5"}, {"star", "100:4000:900000"}}, level);
        drive::tapCell(game, {0, 0});
        ASSERT_TRUE(game.waitUntil([] { return drive::findShown("tap_skip") != nullptr; }, 10));
    }
};

TEST_F(LevelEndTest, TheMovesLeftBecomeSpecialsThatAllFireBeforeTheWin) {
    win();
    const int before = board().m_score;
    ASSERT_TRUE(game.waitUntil([] { return board().m_moves == 0; }));
    // Each move that becomes a special pays 1000, so four bring 4000: enough for the second star
    // at 4000, far from the third at 900000.
    EXPECT_EQ(board().m_score, before + 4 * 1000);
    game.wait(0.5);
    EXPECT_EQ(
        board().cellsWhere([](Cell cell) { return !board().m_boxes[cell]->isPlain(); }).size(), 4u);

    expectPopup("WinLayer");
    EXPECT_FALSE(board().hasSpecial());
    EXPECT_EQ(board().m_stars, 2);
    EXPECT_FALSE(isShown("tap_skip"));
    EXPECT_THAT(hostCalls(), Contains("UMFinishLevel(5)").Times(1));
    EXPECT_THAT(hostCalls(), Contains("showInters(Interstitial_Success)").Times(1));
}

TEST_F(LevelEndTest, MovesThatFindNoPieceArePaidAndTheWinComesWithoutATap) {
    play({"41 . . ."}, {{"condition", "82:1"}, {"move", "8"}});
    drive::tapCell(game, {0, 0});
    expectPopup("WinLayer");
    // Seven moves are left for four cells, so at least three find no piece. The bound, 4000 + 4000
    // = 8000, is a floor and not the exact pay.
    EXPECT_GT(board().m_score, 4 * 1000 + 2 * 2000);
    EXPECT_EQ(board().m_movesLabel->text(), "0");
}

TEST_F(LevelEndTest, SkippingPaysForTheUnusedMovesAndWinsOnce) {
    win();
    const int before = board().m_score;
    game.tap("tap_skip");
    // The long wait gives a second win time to show up if the skipped bonus still ran on.
    game.wait(10);
    EXPECT_EQ(board().m_score, before + 4 * 2000);
    EXPECT_THAT(popups(), ElementsAre("WinLayer"));
    EXPECT_THAT(hostCalls(), Contains("UMFinishLevel(5)").Times(1));
}

TEST_F(LevelEndTest, AnEarlyLevelLeadsStraightOnAndNeverLowersTheProgress) {
    launchWith();
    key::guideShown(2).set(true);
    writeAsset("map/map3.tmx", levelFileText({"21 ."}));
    // Winning level 2 raises a reached level of 2 to 3, but leaves 30 at 30.
    for (const auto& [reached, then] : {std::pair{2, 3}, {30, 30}}) {
        DataManager::getInstance()->setMaxLv(kNormalMode, reached);
        win(2);
        game.tap("tap_skip");
        EXPECT_TRUE(game.waitUntil([] { return board().m_level == 3; }, 5));
        EXPECT_EQ(saved("_maxlevel"), then);
    }
}

TEST_F(LevelEndTest, ARatingIsAskedForOnceInARun) {
    win(20);
    game.tap("tap_skip");
    expectPopup("RateLayer");
    EXPECT_THAT(hostCalls(), Not(Contains("showInters(Interstitial_Success)")));
    win(40);
    game.tap("tap_skip");
    expectPopup("WinLayer");
}

}  // namespace
