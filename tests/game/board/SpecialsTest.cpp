/*
 * Special pieces are set off on small boards written as text, and the tests read which cells were
 * hit, what was scored and what the targets were credited with. On a playWith board, startSwap or
 * tapCell begins the turn, runUntilRefill stops it at the first falling box, and hitCells turns
 * the missing jam into a map. That order matters, because a reading taken after finishTurn would
 * include what happens once the refill has begun. Calling finishTurn then lets the rest of the
 * turn run out.
 */
#include "tests/support/BoardTest.h"

namespace {

constexpr int kSide = 7;
constexpr Cell kFrom{2, 3};
constexpr Cell kCentre{3, 3};

using Placed = std::vector<std::pair<Cell, std::string>>;

// Jam lies under every cell, so that what is left of it shows where the board was hit.
class SpecialsTest : public BoardTest {
protected:
    // Text rows run from the top while Cell rows count from the bottom, hence the flip: i = 0
    // writes {0, 6} and i = 48 writes {6, 0}. A cell that is not in the list gets the filler ".".
    void playWith(const Placed& pieces) {
        BoardRows rows(kSide);
        for (int i = 0; i < kSide * kSide; ++i) {
            const Cell cell{i % kSide, kSide - 1 - i / kSide};
            const auto placed = std::ranges::find(pieces, cell, &Placed::value_type::first);
            rows[i / kSide] += (placed == pieces.end() ? "." : placed->second) + "+floor_11 ";
        }
        // Wanting 99 of each keeps both counters well above zero, so that every credit shows. The
        // order of the two conditions fixes the indices that linesCredited (0) and yellowsCredited
        // (1) read.
        play(rows, {{"condition", "82:99,11:99"}, {"show", kFiveColours}});
    }

    void runUntilRefill() {
        const auto falls = [](Cell cell) {
            // A cell that has just been cleared holds no box, so the pointer is tested before its
            // flag.
            return board().m_boxes[cell] && board().m_boxes[cell]->moving;
        };
        // A fatal assertion in a helper leaves just the helper, so after a timeout the calling
        // test still runs on and reports its own mismatches.
        ASSERT_TRUE(game.waitUntil([&] { return !board().cellsWhere(falls).empty(); }, 10));
    }

    static std::string hitCells() {
        std::string map;
        for (Cell cell : board().cellsFromTop()) {
            // Column 0 starts a new row, so the map is seven groups of seven, the top row first.
            if (cell.col == 0 && !map.empty()) map += ' ';
            map += board().m_floors[cell] ? '.' : '#';
        }
        return map;
    }

    static int linesCredited() { return 99 - board().m_remaining[0]; }
    static int yellowsCredited() { return 99 - board().m_remaining[1]; }
};

// Each box hit is worth 20 and a line adds 200. A row of seven thus gives 200 + 7 * 20 = 340, two
// crossing lines give 2 * 200 + 13 * 20 = 660, and two colour bombs clear 49 * 20 = 980. The swap
// puts the dragged piece on kCentre and the other on kFrom, which is why "3" onto "22" clears
// column 2 and not column 3.
TEST_F(SpecialsTest, EachPairHitsItsShapeAndEarnsItsScoreAndCredit) {
    const struct {
        const char* dragged;
        const char* other;
        int score;
        int lines;
        int yellows;
        const char* hit;
    } pairs[] = {
        {"21", "3", 340, 1, 0, "....... ....... ....... ####### ....... ....... ......."},
        {"3", "22", 340, 1, 0, "..#.... ..#.... ..#.... ..#.... ..#.... ..#.... ..#...."},
        {"23", "3", 580, 0, 0, "....... ....... ..###.. ..###.. ..###.. ....... ......."},
        {"21", "31", 660, 2, 0, "...#... ...#... ...#... ####### ...#... ...#... ...#..."},
        {"23", "32", 1060, 1, 0, "..###.. ..###.. ####### ####### ####### ..###.. ..###.."},
        {"21", "33", 1060, 1, 0, "..###.. ..###.. ####### ####### ####### ..###.. ..###.."},
        {"23", "33", 900, 0, 1, "....... .#####. .#####. .#####. .#####. .#####. ......."},
        {"10", "1", 60, 0, 2, "....... .....#. ....... ..##... ....... ....... ......."},
        {"1", "10", 260, 0, 2, "....... .....#. ....... ..##... ....... ....... ......."},
        {"10", "13", 740, 0, 2, "....### ....### .###### .###... .###... ....... ......."},
        {"10", "10", 980, 0, 1, "####### ####### ####### ####### ####### ####### #######"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(format("%s onto %s", pair.dragged, pair.other));
        // The extra "1" at {5, 5} lies outside the plain line and bomb shapes. It is reached by
        // the five by five blast, by a colour bomb that takes its colour, or by the wave of two
        // colour bombs.
        playWith({{kFrom, pair.dragged}, {kCentre, pair.other}, {{5, 5}, "1"}});
        startSwap(kFrom, kCentre);
        runUntilRefill();
        EXPECT_EQ(hitCells(), pair.hit);
        EXPECT_EQ(board().m_score, pair.score);
        EXPECT_EQ(linesCredited(), pair.lines);
        EXPECT_EQ(yellowsCredited(), pair.yellows);
        finishTurn();
        EXPECT_EQ(board().m_moves, 19);
    }
}

// Three lines are credited: the "11" that was swapped and the two free pieces made into lines. The
// caged one keeps its plain kind, and the hit goes to its cage.
TEST_F(SpecialsTest, AColourBombTurnsEveryUncagedPieceOfALinesColourIntoALine) {
    playWith({{kFrom, "10"}, {kCentre, "11"}, {{5, 5}, "1"}, {{0, 1}, "1"}, {{6, 0}, "1+cage_12"}});
    startSwap(kFrom, kCentre);
    runUntilRefill();
    EXPECT_EQ(linesCredited(), 3);
    EXPECT_EQ(pieceAt({6, 0}), "1");
    // The parentheses round Cell{6, 0} keep its comma from splitting the macro's arguments; square
    // brackets and braces do not protect it.
    EXPECT_EQ(board().m_cages[(Cell{6, 0})]->level, 1);
    finishTurn();
}

TEST_F(SpecialsTest, AConversionThatFindsNoPieceStillEndsInARefill) {
    playWith({{kFrom, "10"}, {kCentre, "11"}, {{0, 0}, "21"}});
    BaseBox* line = board().m_boxes[kCentre];
    // Changed behind the board's back after the layout is read, so that the conversion has nothing
    // to work on. The one cell hit is then kCentre, where the colour bomb landed.
    line->kind = 1;  // only pieces of the plain kind are converted
    startSwap(kFrom, kCentre);
    runUntilRefill();
    EXPECT_EQ(hitCells(), "....... ....... ....... ...#... ....... ....... .......");
    finishTurn();
}

TEST_F(SpecialsTest, ASweepStopsAtAJellyPassesABubbleAndCarriesGrassOnwards) {
    playWith({{kCentre, "21"},
              {{1, 3}, "jelly_1"},
              {{4, 3}, "3+paopao_11"},
              {{5, 3}, "4+grass_bg"},
              {{0, 0}, "21"}});
    drive::tapCell(game, kCentre);
    runUntilRefill();
    // Going left, the sweep clears column 2 and ends at the jelly in column 1, so column 0 keeps
    // its jam too. Going right, it spends the bubble in column 4 without touching the jam below,
    // and still reaches columns 5 and 6.
    EXPECT_EQ(hitCells(), "....... ....... ....... ..##.## ....... ....... .......");
    EXPECT_EQ(pieceAt({1, 3}), "jelly_1");
    EXPECT_THAT(board().cellsWhere([](Cell cell) { return board().m_paopaos[cell]; }), IsEmpty());
    // Grass stood on {5, 3} alone before the sweep, which took it along to {6, 3}.
    EXPECT_THAT(board().cellsWhere([](Cell cell) { return board().m_grass[cell]; }),
                ElementsAre(Cell{5, 3}, Cell{6, 3}));
    finishTurn();
}

TEST_F(SpecialsTest, ABombThatIsHitGoesOffAgainAfterTheRefill) {
    play({"21 . . .", ".  . . .", "31 . 43 ."});
    drive::tapCell(game, {0, 0});
    runUntilRefill();
    EXPECT_EQ(pieceAt({2, 0}), "43");
    // The line clears the four cells of the bottom row, and the bomb in that row adds the three
    // above it, {1, 1} to {3, 1}: seven boxes and two specials.
    EXPECT_EQ(board().m_score, 2 * 200 + 7 * 20);
    finishTurn();
    // Round it now stand three fillers and two biscuits.
    EXPECT_EQ(board().m_score, 3 * 200 + 11 * 20 + 2 * 50);
    EXPECT_NE(pieceAt({2, 0}), "43");
}

TEST_F(SpecialsTest, AColourBombIsArmedByTwoBombsAndSurvivesTheWave) {
    playWith({{kFrom, "23"}, {kCentre, "33"}, {{5, 1}, "10"}});
    // Holding a Ptr keeps the box alive after it has left the board, so that its parent can still
    // be read at the end.
    const Ptr<BaseBox> armed = board().m_boxes[{5, 1}];
    startSwap(kFrom, kCentre);
    runUntilRefill();
    EXPECT_TRUE(armed->isColourBomb() && armed->armed);
    finishTurn();
    EXPECT_EQ(armed->parent(), nullptr);

    // Here the third colour bomb lies in the path of the wave from the other two, and is still in
    // its cell when the refill starts.
    playWith({{kFrom, "10"}, {kCentre, "10"}, {{0, 0}, "10"}});
    startSwap(kFrom, kCentre);
    runUntilRefill();
    EXPECT_EQ(pieceAt({0, 0}), "10");
}

TEST_F(SpecialsTest, ASpecialDoesNothingWithABoxObstacleAndAColourBombNothingAlone) {
    playWith({{kFrom, "21"}, {kCentre, "101"}, {{0, 0}, "10"}});
    // Neither the swap nor the tap may cost anything: the line is back on its cell and the count
    // still stands at 20.
    swap(kFrom, kCentre);
    tap({0, 0});
    EXPECT_EQ(pieceAt(kFrom), "21");
    EXPECT_EQ(board().m_moves, 20);
    EXPECT_EQ(board().m_score, 0);
}

TEST_F(SpecialsTest, ASquaresCometPicksAFreePlainPieceOfItsColour) {
    play({"1 1 . . .", "2 1 . . .", "1 . 1+cage_11 . 1"});
    // Moving the "1" up completes a two by two square in columns 0 and 1 of the upper rows. Of the
    // pieces left, {2, 0} is caged, so {4, 0} is the one that the comet can turn into a line, in
    // either direction.
    swap({0, 0}, {0, 1});
    EXPECT_THAT(pieceAt({4, 0}), testing::AnyOf("11", "12"));
    EXPECT_EQ(pieceAt({2, 0}), "1");
}

TEST_F(SpecialsTest, ACometWithoutATargetLeavesNothingBehind) {
    // The swap makes a square of all the pieces of colour 1, so none is left as a target. All four
    // obstacles touch that square, which gives the 4 * 50 next to the 4 * 20 of the pieces.
    play({"1 1 101", "101 1 101", "1 101 21"});
    swap({0, 0}, {0, 1});
    EXPECT_EQ(board().m_score, 4 * 20 + 4 * 50);
    EXPECT_EQ(board().m_boardNode->find("fly_sp"), nullptr);
}

}  // namespace
