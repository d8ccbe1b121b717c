/*
 * Targets are set through the "condition" of a board, a line in the bottom row is tapped to sweep
 * it, and the tests read the remaining counts, the labels, the ticks and the score display. Counts
 * stand in the order of the conditions, and unused places of the four hold zero. Most of what is
 * checked here is animated, so the waits decide which moment is seen.
 */
#include "Classes/game/TargetIcon.h"
#include "engine/render/Picture.h"
#include "engine/scene/ProgressBar.h"
#include "tests/support/BoardTest.h"

namespace {

using TargetsTest = BoardTest;

TEST_F(TargetsTest, EveryKindOfThingCountsForItsOwnTargetAndReachesItsIcon) {
    const std::pair<const char*, int> things[] = {{"3", 13},
                                                  {"101", 21},
                                                  {".+floor_11", 31},
                                                  {".+floor_21", 32},
                                                  {"obstacle_11", 41},
                                                  {"obstacle_31", 43},
                                                  {"luobo_12", 61},
                                                  {"milk_", 62},
                                                  {"3+sugar_bg", 70},
                                                  {"32", 82},
                                                  {"bigobj_18", 83},
                                                  {"gift_box_2_1", 92},
                                                  {".+floor_11+task_11_1", 51}};
    for (const auto& [thing, code] : things) {
        SCOPED_TRACE(thing);
        // The sweep of "41" reaches the thing at {2, 0} but not the "21" above, so the first
        // target has to stay at 5.
        play({"21 . .", format("41 . %s", thing)}, {{"condition", format("12:5,%d:5", code)}});
        tap({0, 0});
        game.wait(2);
        // For "32" two lines are counted, the tapped one and the one it hits: 5 - 2 = 3.
        const int left = code == TargetCode::kLines ? 3 : 4;  // the sweeping line counts too
        EXPECT_THAT(board().m_remaining, ElementsAre(5, left, 0, 0));
        EXPECT_EQ(board().m_targetLabels[1]->text(), std::to_string(left));
        EXPECT_NE(pictures::get(TargetIcon::of(code).picture), nullptr);
    }
}

TEST_F(TargetsTest, MoreThanIsWantedStopsAtZeroAndIsTickedOffOnce) {
    play({"21 . .", "41+floor_11 3+floor_11 3+floor_11"}, {{"condition", "31:2,13:1,12:5"}});
    tap({0, 0});
    game.wait(2);
    // Three jams are cleared where two are wanted, and two "3" where one is. Both counts stop at
    // zero, and the untouched third target keeps the level from being won.
    EXPECT_THAT(board().m_remaining, ElementsAre(0, 0, 5, 0));
    EXPECT_FALSE(board().m_won);
    // The children are of mixed types, so a child that is no Sprite is passed over.
    const auto isTick = [](Node* child) {
        const auto* sprite = dynamic_cast<Sprite*>(child);
        return sprite && sprite->pictureName() == "game/xuanze.png";
    };
    // One tick for each finished target; a second one for a surplus hit would raise the number.
    EXPECT_EQ(std::ranges::count_if(board().children(), isTick), 2);
    EXPECT_FALSE(board().m_targetLabels[0]->isVisible());
}

TEST_F(TargetsTest, ATaskItemThatIsNoTargetIsSeenBeforeItGoes) {
    const auto isDugUp = [](Node* child) {
        const auto* sprite = dynamic_cast<Sprite*>(child);
        return sprite && sprite->pictureName() == "box/task_12.png";
    };
    play({"21 . .", "41 . .+floor_11+task_11_1"});
    // The picture is looked for while the turn is still under way: present after 0.5 seconds, gone
    // after 1.5.
    drive::tapCell(game, {0, 0});
    game.wait(0.5);
    EXPECT_EQ(std::ranges::count_if(board().children(), isDugUp), 1);
    game.wait(1);
    EXPECT_EQ(std::ranges::count_if(board().children(), isDugUp), 0);
}

TEST_F(TargetsTest, TheCounterRollsAfterTheScoreAndLightsTheStarsItPasses) {
    play({"21 . .", "41 . ."}, {{"star", "100:250:1000"}});
    tap({0, 0});
    game.wait(1);
    // Three cells at 20 and a line at 200 make 260. That is 26 percent of the last star's 1000 and
    // passes the marks at 100 and 250, so the third star keeps its unlit picture.
    EXPECT_EQ(board().m_scoreLabel->text(), "score:260");
    EXPECT_NEAR(board().m_scoreBar->percent(), 26, 0.01);
    EXPECT_EQ(board().m_starsLit, 2);
    EXPECT_EQ(board().m_starMarks[2]->pictureName(), "game/xx1_2.png");
}

TEST_F(TargetsTest, TheBackdropsTakeTurnsAlsoAboveTheLastListedLevel) {
    // The neighbours 20 and 21, 100 and 101, 300 and 301 pin down where the backdrop changes.
    for (const auto& [level, backdrop] : {std::pair{20, 1},
                                          {21, 2},
                                          {100, 2},
                                          {101, 3},
                                          {151, 1},
                                          {300, 3},
                                          {301, 1},
                                          {2000, 2},
                                          {2301, 3}}) {
        open({"21 ."}, {}, level);
        EXPECT_EQ(board().m_background->pictureName(), format("game/bg%d.png", backdrop)) << level;
    }
}

}  // namespace
