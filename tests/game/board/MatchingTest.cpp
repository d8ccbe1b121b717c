/*
 * Pins down what a match clears, scores and builds, both for a swap and for the scan used in a
 * cascade. The swap tests look at the settled board, while marksOfScan runs the scan alone and
 * returns its statuses as text, so that a case reads as a board beside its marks.
 */
#include "tests/support/BoardTest.h"

namespace {

class MatchingTest : public BoardTest {
protected:
    // The statuses that the cascade's scan leaves, as rows from the top.
    static BoardRows marksOfScan() {
        board().matchAll(true);
        BoardRows rows(board().m_rows);
        for (Cell cell : board().cellsByRow())
            rows[board().m_rows - 1 - cell.row] +=
                board().isIdle(cell) ? '.' : static_cast<char>('0' + int(board().m_status[cell]));
        return rows;
    }
};

}  // namespace

TEST_F(MatchingTest, EachShapeOfASwapBuildsItsSpecialAndCreditsItsPieces) {
    const struct {
        BoardRows rows;
        int cleared;
        std::string built;
    } shapes[] = {
        {{". . 1 . . 51", "1 1 . . . ."}, 3, ""},
        {{". . 1 . . 51", "1 1 . 1 . ."}, 4, "12"},
        {{". . 1 . . 51", "1 1 . 1 1 ."}, 5, "10"},
    };
    for (const auto& [rows, cleared, built] : shapes) {
        play(rows, {{"condition", "11:50"}});
        swap({2, 1}, {2, 0});
        EXPECT_EQ(board().m_score, 20 * cleared);
        // A colour bomb is credited before it loses its colour.
        EXPECT_EQ(board().m_remaining[0], 50 - cleared);
        EXPECT_EQ(pieceAt({2, 0}), built.empty() ? "7" : built);
    }

    play({"1 . 51", "1 . .", ". 1 .", "1 . ."});
    swap({1, 1}, {0, 1});
    // The 11 is built at (0, 1), where the swap completed the column, and drops one cell because
    // the piece below it was cleared.
    EXPECT_EQ(pieceAt({0, 0}), "11");

    play({". 1 . 51", ". 1 . .", "1 . 1 1"});
    swap({0, 0}, {1, 0});
    EXPECT_EQ(pieceAt({1, 0}), "13");
    EXPECT_EQ(board().m_score, 100);
}

TEST_F(MatchingTest, SquareSendsACometToAPieceOfItsColour) {
    play({". 1 . . 51", "1 . . . .", "1 1 . . 1"});
    swap({1, 2}, {1, 1});
    EXPECT_EQ(board().m_score, 80);
    EXPECT_TRUE((board().m_boxes[{4, 0}]->isLine()));
}

TEST_F(MatchingTest, CascadeScanPlacesOneMarkForEachShape) {
    // A 3 marks a piece that simply goes, and another digit the one cell where the shape leaves
    // its mark: a row of four gives 3533, a column of four a 6 second from the top. A piece under
    // paopao_11 breaks the run, a caged one still takes part, and 101s don't match.
    const std::pair<BoardRows, BoardRows> cases[] = {
        {{"1 1 1 1 1 1"}, {"338333"}},
        {{"1 1 1 1"}, {"3533"}},
        {{"1", "1", "1", "1"}, {"3", "6", "3", "3"}},
        {{"1 . . .", "1 . . .", "1 . . .", "1 1 1 1"}, {"3...", "3...", "3...", "7333"}},
        {{". 1 . .", ". 1 . .", ". 1 . .", "1 1 1 1"}, {".3..", ".3..", ".3..", "3533"}},
        {{"1 1 .", "1 1 1"}, {"33.", "333"}},
        {{"1 1 1", "1 1 ."}, {"333", "43."}},
        {{"10 10 10", "10 10 ."}, {"33.", "43."}},
        {{"9 9 9 9 sugar_box sugar_box"}, {"3333.."}},
        {{"1 1 1+paopao_11 1 1+cage_11 1"}, {"...333"}},
        {{"101 101 101", "101 101 ."}, {"...", "..."}},
    };
    for (const auto& [rows, marks] : cases) {
        open(rows);
        EXPECT_EQ(marksOfScan(), marks) << testing::PrintToString(rows);
    }
}

TEST_F(MatchingTest, SecondCascadeScoresDouble) {
    // The ones go, which drops a two into line, and that in turn a three.
    play({
        ".  .  .  .  .  51",
        ".  .  3  .  .  .",
        ".  .  2  .  .  .",
        ".  .  1  .  .  .",
        ".  .  1  .  .  .",
        "2  2  3  1  3  .",
    });
    swap({3, 0}, {2, 0});
    // The 2 completes the bottom row's twos, then the 3 lands beside the 3 that the swap moved to
    // (3, 0). The swap's match and the first cascade pay 20 a piece, the second cascade 40: 60 +
    // 60 + 120.
    EXPECT_EQ(board().m_score, 3 * 20 + 3 * 20 + 3 * 40);
    EXPECT_EQ(board().m_cascade, 0);
}
