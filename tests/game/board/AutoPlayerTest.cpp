/*
 * Checks the moves the automatic player picks, first by asking the chooser for its best move on a
 * laid-out board, then by letting whole levels play themselves.
 */
#include "Classes/game/MoveChooser.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/PropSystem.h"
#include "tests/support/BoardTest.h"

using AutoPlayerTest = BoardTest;

TEST_F(AutoPlayerTest, OfTwoEqualMatchesItTakesTheOneThatHelps) {
    const struct {
        std::string on, below, target;
    } cases[] = {
        {"", "-3", "12"},          {"+floor_21", "-3", "32"},  {"+floor_51+task_11_1", "-3", "51"},
        {"+grass_bg", "-3", "88"}, {"+sugar_bg", "-3", "70"},  {"", "101", "21"},
        {"", "jelly_1", "84"},     {"", "obstacle_21", "42"},  {"", "milk_", "62"},
        {"", "popcorn_1", "81"},   {"", "gift_box_1_1", "91"},
    };
    // Moving the 1 in column 2 down, or the 2 in column 4, completes a row of three. The second
    // row touches `below` and holds `on`, so with the target set to either the move must start in
    // column 4.
    for (const auto& [on, below, target] : cases) {
        // Left to itself it would take the first, beside which a blocker stands.
        play({". . 1 -3 2 . .", "1 1 . -3 . 2" + on + " 2", "obstacle_41 -3 -3 -3 -3 -3 " + below},
             {{"condition", target + ":9"}});
        EXPECT_EQ(MoveChooser(board()).best()->from.col, 4) << target;
    }
}

TEST_F(AutoPlayerTest, FollowsASwapGuideAndABoosterGuide) {
    // The guide points at the 1s while the goal wants three 2s, so obeying it costs one move and
    // winning a second.
    open({". . 1+grade_1_2 . 2 . .", "1 1 .+grade_1_2 . . 2 2"}, {{"condition", "12:3"}}, 1);
    const drive::Outcome outcome = drive::autoplay(game);
    EXPECT_TRUE(outcome.won);
    EXPECT_EQ(outcome.movesUsed, 2);

    open({". . 1 2+grade_2_2", "1 1 . ."}, {{"condition", "12:1"}}, 8);
    EXPECT_TRUE(drive::autoplay(game).won);
    EXPECT_EQ(PropSystem::getInstance()->tool1, 2);
}

TEST_F(AutoPlayerTest, PlaysByItselfWhileTheTestSwitchIsOn) {
    LevelScene::is_aitest = true;
    open(BoardRows(7, "? ? ? ? ? ? ?"), {{"show", kFiveColours}, {"condition", "13:20"}});
    EXPECT_TRUE(game.waitUntil([] { return board().m_won; }, 120));
}
