/*
 * Plays small hand-written boards to pin down the guides that teach a move or a booster: which
 * input gets through while a step is up, what ends the step and what is saved. Rows are written
 * from the top, while a cell is (column, row) counted from the bottom left. A board from play is
 * ready for input; open stops earlier, so that a test can still set saved keys before finishTurn
 * lets the guide start.
 */
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/BoardTest.h"

namespace {

// The guide's first move is at the top, its second at the bottom; the line is not part of it.
const BoardRows kTwoSteps{"1 1 2+grade_1_2 1+grade_1_2", ". . . 41", "3 3 2+grade_2_2 3+grade_2_2"};

using GuidesTest = BoardTest;

class NarrowScreenGuidesTest : public BoardTest {
protected:
    NarrowScreenGuidesTest() : BoardTest({.screen = {1080, 2400}}) {}
};

}  // namespace

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of Size;
// a failing case then names its screen as 720x1280.
void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

}  // namespace engine

namespace {

class LessonPictureTest : public BoardTest, public testing::WithParamInterface<Size> {
protected:
    LessonPictureTest() : BoardTest({.screen = GetParam()}) {}
};

// Each lesson's picture springs in past its size and back, and even at its peak stays on the
// panel's face and on the screen.
TEST_P(LessonPictureTest, ThePictureSpringsInAndStaysOnItsPanelsFace) {
    const Size kFace{640, 232};  // the speech panel within its rim
    for (int level : {1, 2, 3, 4, 7, 16}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        open(kTwoSteps, {}, level);
        ASSERT_TRUE(game.waitUntil([] { return isShown("grade_bg"); }, 10));
        const Node* panel = drive::findShown("grade_bg");
        const Node* picture = panel->children().back();
        const Rect window{{}, windowSize()};
        // The face is given in the panel's own units, so it is multiplied by the scale the panel
        // is drawn at and laid around the panel's centre in the window.
        const float panelScale = magnification(panel->toWindow());
        const Rect face = Rect::around(panel->boxInWindow().centre(),
                                       {kFace.width * panelScale, kFace.height * panelScale});
        float peak = 0;
        float dipAfterPeak = 2;
        for (const double end = game.secondsRun() + 1.5; game.secondsRun() < end; game.frame()) {
            const float scale = picture->scale().x;
            SCOPED_TRACE(testing::Message() << "scale " << scale);
            ASSERT_TRUE(encloses(face, picture->boxInWindow()));
            ASSERT_TRUE(encloses(window, picture->boxInWindow()));
            // A new peak also resets the dip, so that the small scales on the way up don't count
            // as one: from 0.2, 1.4, 0.9, 1 the peak is 1.4 and the dip 0.9.
            if (scale > peak) dipAfterPeak = peak = scale;
            dipAfterPeak = std::min(dipAfterPeak, scale);
        }
        // No lesson picture is taller than 200, so each comes to rest at its own size.
        EXPECT_FLOAT_EQ(picture->scale().x, 1);
        EXPECT_GT(peak, 1.3f);
        EXPECT_LT(dipAfterPeak, 0.95f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonPictureTest,
                         testing::Values(Size{720, 1280}, Size{576, 1280}, Size{960, 1280}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores but no dots,
                             // hence the whole numbers.
                             return format("%dx%d", int(info.param.width), int(info.param.height));
                         });

TEST_F(GuidesTest, OnlyTheShownMoveGetsThroughAndTheGuideComesOnce) {
    play(kTwoSteps, {}, 1);
    // The tap on the 41, the second step's swap and the pause button are all swallowed, since the
    // first step waits for the swap in the top row.
    tap({3, 1});
    swap({3, 0}, {2, 0});
    game.tap("pause");
    EXPECT_EQ(board().m_moves, 20);
    EXPECT_THAT(popups(), IsEmpty());

    swap({3, 2}, {2, 2});
    EXPECT_EQ(board().m_moves, 19);
    EXPECT_FALSE(isShown("grade_hand"));
    play(kTwoSteps, {}, 1);
    EXPECT_FALSE(board().m_guideOn);
}

TEST_F(GuidesTest, TheSecondStepWaitsForTheFirstAlsoWhenBoostersAreUnlockedMeanwhile) {
    play(kTwoSteps, {}, 31);
    game.wait(1);
    // Opening level 31 also settles the guide keyed 25, but hands out no uses, so the counts stay
    // at zero.
    EXPECT_THAT(board().m_toolCount, ElementsAre(0, 0, 0));
    EXPECT_TRUE(key::guideShown(25).get());
    EXPECT_THAT(texts(), Contains("Match to spread the honey everywhere."));
    swap({3, 2}, {2, 2});
    EXPECT_THAT(texts(), Contains("Try it again."));
    swap({3, 0}, {2, 0});
    EXPECT_FALSE(board().m_guideOn);
}

TEST_F(GuidesTest, SkippingEndsEveryStep) {
    play(kTwoSteps, {}, 31);
    game.tap("skip");
    // This is the second step's move. It counts at once because the skip has ended both steps, and
    // the guide is saved as shown.
    swap({3, 0}, {2, 0});
    EXPECT_EQ(board().m_moves, 19);
    EXPECT_FALSE(board().m_guideOn);
    EXPECT_TRUE(key::guideShown(31).get());
}

// The board and its masks shrink on a narrow screen, but the button keeps to the same corner of
// the screen rather than slide down over the moves counter.
TEST_F(NarrowScreenGuidesTest, TheSkipButtonKeepsToTheCornerOfTheScreen) {
    play(kTwoSteps, {}, 1);
    ASSERT_LT(board().m_boardScale, 1);
    const Vec2 corner = windowSize().at(1, 1) - Vec2(140, 50);
    EXPECT_LT(length(drive::findShown("skip")->boxInWindow().centre() - corner), 0.5f);
    game.tap("skip");
    EXPECT_FALSE(board().m_guideOn);
}

TEST_F(GuidesTest, ANewBoosterComesWithThreeUsesAndIsTriedAtOnce) {
    play({". . 41", ". 3+grade_2_2 ."}, {}, 13);
    game.wait(1);
    EXPECT_EQ(saved("_tool2"), 3);
    tap({2, 1});
    EXPECT_THAT(texts(), Contains("Another new magic Hammer!"));

    game.tap("tool_2");
    game.tap("tool_2");
    // (0, 0) isn't the marked cell, so no use is spent and the text remains. (1, 0) holds the
    // marked 3: the saved uses go from 3 to 2, and the moves stay at 20.
    tap({0, 0});
    EXPECT_THAT(texts(), Contains("This removes an entire row and column of candies!"));
    tap({1, 0});
    EXPECT_EQ(saved("_tool2"), 2);
    EXPECT_EQ(board().m_moves, 20);
    EXPECT_THAT(hostCalls(),
                testing::IsSupersetOf({"FirebaselogEvent(tutorial_begin, 13, , )",
                                       "FirebaselogEvent(tutorial_complete, 13, , )"}));
    game.tap("pause");
    expectPopup("SetLayer");
}

TEST_F(GuidesTest, AnotherButtonDoesNotEndTheStepWhileTheSpotlightIsStillWide) {
    play({". . 41", ". 3+grade_2_2 ."}, {}, 9);
    play({". . 41", ". 3+grade_2_2 ."}, {}, 13);
    game.tap("tool_1");
    game.wait(1);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(texts(), Contains("Another new magic Hammer!"));
}

TEST_F(GuidesTest, ABoosterWhoseFreeUsesAreGoneIsUnlockedWithoutItsGuide) {
    open({". . 41", ". 3+grade_2_2 ."}, {}, 8);
    // This has to be set before finishTurn, during which the guide would otherwise start.
    key::freeToolsGiven[Tool::kSpoon].set(true);
    finishTurn();
    EXPECT_FALSE(board().m_guideOn);
    EXPECT_EQ(board().m_toolCount[Tool::kSpoon], 0);
    game.tap("pause");
    expectPopup("SetLayer");
}

TEST_F(GuidesTest, AStreaksSpecialsKeepOffThePiecesThatAGuideShows) {
    open({"1+grade_1_1 1+grade_1_1 2+grade_1_2 1+grade_1_2", "-3 -3 -3 3"}, {}, 1);
    // Row 0 is all walls but for the 3 at (3, 0), which is the one piece without a guide mark, so
    // the special has to land there and make it a 32.
    key::winStreak.set(3);
    finishTurn();
    EXPECT_THAT((std::array{pieceAt({0, 1}), pieceAt({1, 1}), pieceAt({2, 1}), pieceAt({3, 1})}),
                ElementsAre("1", "1", "2", "1"));
    EXPECT_EQ(pieceAt({3, 0}), "32");
}

TEST_F(GuidesTest, AtFourMovesASpotlightSuggestsABoosterWithoutBlockingTheBoard) {
    play({"21 .", "41 ."}, {{"move", "5"}}, 9);
    // Firing the 41 spends one of the five moves and so brings the count to four.
    tap({0, 0});
    EXPECT_NE(board().find("grade_cicle"), nullptr);
    game.tap("tool_1");
    expectPopup("PropLayer");
    game.wait(1);
    EXPECT_EQ(board().find("grade_clip"), nullptr);
}

}  // namespace
