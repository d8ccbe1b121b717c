/*
 * Checks how pieces fall, slide and refill by comparing whole boards before and after. For that,
 * settled writes a small board, lets it fill and reads it back as text in the same form, so a case
 * is just two pictures. The other tests look at the timing of a fall and at turns that are hard to
 * end.
 */
#include "tests/support/BoardTest.h"

namespace {

class GravityTest : public BoardTest {
protected:
    // The board once its empty cells have been refilled, as rows from the top; "-" for no piece.
    BoardRows settled(BoardRows rows) {
        // Apart from the rest, a special keeps the shuffle away.
        for (std::string& row : rows) row += &row == &rows.front() ? " -3 51" : " -3 -3";
        play(rows);
        board().fillBox();
        finishTurn();
        BoardRows result(rows.size());
        for (Cell cell : board().cellsByRow()) {
            // Skips the wall and the special that were added on the right.
            if (cell.col >= board().m_cols - 2) continue;
            std::string& row = result[board().m_rows - 1 - cell.row];
            row += (row.empty() ? "" : " ") + (pieceAt(cell).empty() ? "-" : pieceAt(cell));
        }
        return result;
    }
};

}  // namespace

// A 101 in a result is a piece that has newly dropped in. In "not into a fed column" the 2 falls
// into the gap below it and a 101 follows from above, so the 3 beside the gap stays where it is.
TEST_F(GravityTest, PiecesFindTheirWayDown) {
    const struct {
        const char* what;
        BoardRows before, after;
    } cases[] = {
        {"straight down", {"1", "2", "0", "0"}, {"101", "101", "1", "2"}},
        {"across gaps", {"1", "-1", "-1", "0"}, {"101", "-", "-", "1"}},
        {"no slide from above a gap", {"1 -3", "-1 0", "2 0"}, {"1 -", "- -", "2 -"}},
        {"round an obstacle", {"obstacle_21 1", "0 2"}, {"- 101", "1 2"}},
        {"left before right", {"-3 1 -3", "0 2 0"}, {"- 101 -", "1 2 101"}},
        {"not into a fed column", {"1 2", "3 0"}, {"1 101", "3 2"}},
        {"held by a cage", {"1+cage_11", "0"}, {"1", "-"}},
        {"held by a bubble", {"1+paopao_11", "0"}, {"1", "-"}},
        {"from a spawner", {"-3", "-2", "0+only_3", "0"}, {"-", "-", "3", "3"}},
        {"preset drops", {"0+only_203 0+only_103"}, {"nut_3 103"}},
        {"through a portal",
         {"1 -3 -3", "2+tp_down_1 -3 0+tp_up_1", "0 -3 0"},
         {"101 - -", "101 - 1", "- - 2"}},
        {"an entrance without an exit", {"1+tp_down_4", "0"}, {"101", "1"}},
        {"an exit without an entrance", {"-3 1", "0+tp_up_4 0"}, {"- 101", "101 1"}},
        {"a ring of portals", {"-3", "0+tp_up_1", "1", "0+tp_down_1"}, {"-", "-", "-", "1"}},
    };
    for (const auto& [what, before, after] : cases) EXPECT_EQ(settled(before), after) << what;
}

TEST_F(GravityTest, FallSpeedsUpAndWaitsItsTurn) {
    launchWith();
    BaseBox* piece = BaseBox::create(1);
    // The two empty steps are turns spent waiting before the piece falls, and move returns the
    // time of the whole path, 0.4526 s.
    piece->steps = {{}, {}, kDown, kDown, kDown, kDown + kLeft, kDown};
    EXPECT_NEAR(piece->move(), 0.12 + 0.1626 + 0.06 + 0.06 + 0.05, 1e-4);
}

TEST_F(GravityTest, DropsThatAlwaysMatchStillEndTheTurn) {
    // The weights allow a single colour, so what drops in matches again and again. The turn must
    // end all the same and cost one move of the 20.
    play({". . 1 . 51", "1 1 . . ."}, {{"show", "0:9:0:0:0:0:0:0:0:0"}});
    swap({2, 1}, {2, 0});
    EXPECT_EQ(board().m_moves, 19);
}

TEST_F(GravityTest, PieceThatABeamEnlargedButDidNotClearShrinksBack) {
    // The last beam arrives after its cage has broken.
    const std::string caged = "1+cage_11 -3 1+cage_11 -3 1+cage_11 -3 1+cage_11 -3 1+cage_11";
    const std::string walls = "-3 -3 -3 -3 -3 -3 -3 -3 -3";
    // Swapping the colour bomb with the special 1 beside it sends beams to the twenty caged 1s,
    // which the walls keep apart.
    play({"12 10 -3 -3 -3 -3 -3 -3 51", walls, caged, walls, caged, walls, caged, walls, caged});
    swap({1, 8}, {0, 8});
    // The extra parentheses keep the macro from splitting its argument at the comma in the braces.
    EXPECT_FALSE((board().m_cages[{8, 0}]));
}
