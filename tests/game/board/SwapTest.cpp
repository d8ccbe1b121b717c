/*
 * Drags and swaps are played on boards written as text, and the tests check when a move is spent,
 * what the hint points at and when the board reshuffles itself. A slide starts at the cell's own
 * point and runs the turn to its end before anything is read. The later tests ask validateBox
 * whether a move is left, and follow the shuffle that comes when there is none.
 */
#include "tests/support/BoardTest.h"

namespace {

// The one match here is {2, 1} moved down to {2, 0}, which puts three "1" side by side in the
// bottom row.
const BoardRows kOneMove{
    "2+cage_11  .  1  .  51",
    "1          1  .  .  .",
};

class SwapTest : public BoardTest {
protected:
    using BoardTest::BoardTest;

    void slide(Cell from, Vec2 by) {
        const Vec2 start = board().getPoint(from);
        game.drag(start, start + by);
        finishTurn();
    }
};

class NarrowScreenTest : public SwapTest {
protected:
    // The inherited constructors of SwapTest pass the options on, so the fixture differs in its
    // screen size alone.
    NarrowScreenTest() : SwapTest({.screen = {1080, 2400}}) {}
};

}  // namespace

TEST_F(SwapTest, OnlyASlideThatMakesAMatchSpendsAMove) {
    play(kOneMove);
    slide({2, 1}, {0, -5});   // too short
    slide({2, 1}, {-40, 0});  // makes nothing, and comes back
    slide({0, 0}, {0, 40});   // onto a cage
    slide({0, 0}, {-40, 0});  // off the board
    EXPECT_EQ(board().m_moves, 20);
    EXPECT_EQ(pieceAt({2, 1}), "1");
    EXPECT_EQ(pieceAt({0, 0}), "1");

    // Sideways this slide would make nothing, as shown above, so the spent move proves that it
    // went down. The score is three pieces at 20.
    slide({2, 1}, {-6, -6});  // a tie goes to the vertical
    EXPECT_EQ(board().m_moves, 19);
    EXPECT_EQ(board().m_score, 60);
}

TEST_F(SwapTest, NoSecondSwapWhileATurnRuns) {
    play({".  .  1  .  2  .  .", "1  1  .  -3 .  2  2", "-3 -3 -3 -3 -3 -3 51"});
    startSwap({2, 2}, {2, 1});
    // This swap would line up three "2" in the middle row, so it is refused because of the running
    // turn and not for want of a match.
    swap({4, 2}, {4, 1});
    EXPECT_EQ(board().m_moves, 19);
    EXPECT_EQ(pieceAt({4, 2}), "2");
}

TEST_F(NarrowScreenTest, BoardShrinksAboutTheCentreAndStillTakesSwaps) {
    play(kOneMove);
    EXPECT_FLOAT_EQ(board().m_boardScale, 0.8f);
    const Vec2 corner = board().getPoint({0, 0});
    // Five columns and two rows about the centre (288, 540) put the first cell two steps of 78 to
    // the left and half a step down.
    EXPECT_EQ(corner, Vec2(288 - 156, 540 - 39));
    EXPECT_LT(length(board().m_boardNode->toWindow(corner) - board().getActualPoint(corner)),
              0.01f);
    swap({2, 1}, {2, 0});
    EXPECT_EQ(board().m_moves, 19);
}

TEST_F(SwapTest, HintPrefersAMoveThatBuildsASpecialAndYieldsToASwap) {
    // Two moves are open: the upper "2" completes four in a row, the "1" just three. The hint has
    // to lean the two cells of the first, and making that move leaves the line "22" behind.
    play({
        ".  .  2  .  .",
        "2  2  .  2  .",
        ".  .  1  .  .",
        "1  1  .  .  .",
    });
    game.wait(4.3);
    const auto leans = [](Cell cell) {
        return board().m_boxes[cell]->position() != board().getPoint(cell);
    };
    EXPECT_THAT(board().cellsWhere(leans), ElementsAre(Cell{2, 2}, Cell{2, 3}));
    swap({2, 3}, {2, 2});
    EXPECT_EQ(pieceAt({2, 2}), "22");
}

// In the cases with a colour bomb in the bottom left corner, its only neighbours are the cell
// above and the one to its right, so these two decide the answer. The last case cages the bomb
// itself, and then even the filler beside it makes no move.
TEST_F(SwapTest, AColourBombIsAMoveOnlyBesideWhatItCanTake) {
    const std::pair<BoardRows, bool> cases[] = {
        {{". . . .", ". . . ."}, false},
        {{". . . .", "-3 21 -3 ."}, true},
        {{". . . .", "10 . . ."}, true},
        {{"9 . . .", "10 101 . ."}, true},
        {{"10 . . .", "10 101 . ."}, true},
        {{"101 . . .", "10 101 . ."}, false},
        {{"-3 . . .", "10 -3 . ."}, false},
        {{"101 . . .", "10 1+paopao_11 . ."}, false},
        {{"10+cage_11 . . .", "101 . . ."}, false},
    };
    for (const auto& [rows, moveLeft] : cases) {
        open(rows);
        EXPECT_EQ(board().validateBox(), moveLeft) << testing::PrintToString(rows);
    }
}

TEST_F(SwapTest, BoardWithoutAMoveIsShuffledRoundWhatIsCovered) {
    play({".  .  .  .  .", ".  .  .  .  .", "8+cage_11  71+paopao_11  .  .  .", ".  .  .  .  ."},
         {{"show", "0:5:5:5:0:0:0:0:0:0"}});
    // It opens as its file has it, and is shuffled in place of the first hint.
    const std::string corner = pieceAt({4, 0});
    swap({4, 0}, {3, 0});
    EXPECT_EQ(pieceAt({4, 0}), corner);
    // The fillers are at least type 5 before the shuffle and at most 4 after it, which shows that
    // free cells get new pieces and are not merely rearranged.
    EXPECT_GE(board().m_boxes[(Cell{4, 0})]->type, 5);
    ASSERT_TRUE(game.waitUntil([] { return board().m_shuffleCount > 0; }, 10));
    game.wait(2);
    // Two seconds in, the shuffle is still running and input has to stay off.
    EXPECT_FALSE(board().m_inputOn);
    for (Cell cell : board().cellsByRow()) {
        if (board().isFree(cell)) {
            EXPECT_LE(board().m_boxes[cell]->type, 4);
        }
    }
    EXPECT_EQ(pieceAt({0, 1}), "8");
    finishTurn();
    EXPECT_TRUE(board().validateBox());
}

// Two cells can never hold a match, so each shuffle fails until a colour bomb is put in.
TEST_F(SwapTest, FiveShufflesInVainGiveAColourBomb) {
    play({"1 2"}, {{"show", kFiveColours}});
    board().exchangeBox();
    int shuffles = 0;
    game.waitUntil([&] {
        // The highest count is kept while waiting, so the result does not depend on what the
        // counter holds once the board takes moves again.
        shuffles = std::max(shuffles, board().m_shuffleCount);
        return board().takesMove();
    });
    EXPECT_EQ(shuffles, 5);
    EXPECT_THAT((std::array{pieceAt({0, 0}), pieceAt({1, 0})}), Contains("10"));
}
