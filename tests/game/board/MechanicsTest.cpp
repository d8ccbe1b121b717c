/*
 * Tests how obstacles, floors, bubbles, tracks and spreaders answer to matches on or beside them.
 * On the board that bench builds, match makes the same three-piece match again and again and
 * returns its score, and remaining tells what is left of the first target. The three pieces are
 * worth 60 and a hit on a blocker 50. Where a mechanic needs another layout, or has to be seen
 * before the turn settles, a test plays its own board or uses startSwap.
 */
#include "tests/support/BoardTest.h"

namespace {

// A bench on which a match is made, as often as a test likes, in the three cells of row 1 from the
// left. What stands `below` them is hit by it; what stands `apart`, at (4, 0), never is.
class MechanicsTest : public BoardTest {
protected:
    static constexpr Cell kBelow{1, 0};

    void bench(const std::string& matched, const std::string& below, const std::string& target,
               const std::string& apart = "-3", LevelProperties properties = {}) {
        // The tested target comes first because remaining reads entry 0. The second, 99 of 34,
        // keeps the level from being won by the first alone.
        properties["condition"] = target + ",34:99";
        // On walls, so that nothing drops into their place and no cascade follows.
        std::string walls;
        for (const std::string& objects : MyUtils::split(below, " "))
            walls += "-3+" + objects + " ";
        play({"5+only_5 6+only_6 7+only_7 -3 51", matched + " -3 -3", walls + "-3 " + apart},
             properties);
    }
    void bench(const std::string& below, const std::string& target) {
        bench(". . .", "-3 " + below + " -3", target);
    }

    // Returns the score of the move.
    int match() {
        // With (2, 2) swapped down, row 1 becomes 1 1 1 whatever colours fell there before. Pieces
        // without a colour, such as treats, are left as they are, so a test can place its own and
        // have them matched.
        for (Cell cell : {Cell{0, 1}, Cell{1, 1}, Cell{2, 2}})
            if (board().m_boxes[cell]->isColour()) board().m_boxes[cell]->setType(1, true);
        const int before = board().m_score;
        swap({2, 2}, {2, 1});
        return board().m_score - before;
    }

    static int remaining() { return board().m_remaining[0]; }
    template <class Test>
    static int countPieces(Test test) {
        return std::ssize(board().cellsWhere(
            [&](Cell cell) { return board().m_boxes[cell] && test(*board().m_boxes[cell]); }));
    }
};

}  // namespace

TEST_F(MechanicsTest, BlockersTakeOneHitAMatchAndAreCreditedWithTheLast) {
    const struct {
        std::string object;
        int hits;
        std::string target;
    } blockers[] = {
        {"obstacle_12", 2, "41"},   {"obstacle_21", 1, "42"}, {"obstacle_32", 2, "43"},
        {"obstacle_51", 1, "45"},   {"103", 3, "21"},         {"jelly_1", 1, "84"},
        {"luobo_11", 2, "61"},      {"milk_", 1, "62"},       {"gift_box_2_2", 2, "92"},
        {"101+paopao_12", 3, "21"},
    };
    for (const auto& [object, hits, target] : blockers) {
        SCOPED_TRACE(object);
        bench(object, target + ":9");
        for (int hit = 1; hit <= hits; ++hit) {
            EXPECT_EQ(match(), 60 + 50);
            EXPECT_EQ(remaining(), hit < hits ? 9 : 8);
        }
        // What pays for targets 61 and 62 stays on the board after its last hit; the other
        // blockers are gone.
        const bool stays = target[0] == '6';
        EXPECT_EQ(board().m_obstacles[kBelow] != nullptr, stays);
    }
}

TEST_F(MechanicsTest, LateCreditOfTheLastMoveStillWins) {
    play({". . 1 51", "1 1 . .", "-3 -3 obstacle_31 -3"}, {{"move", "1"}, {"condition", "43:1"}});
    // The level's one move is spent before the obstacle's credit comes in, so the end of the level
    // must wait for it: the win has to follow, and not out_of_layer.
    startSwap({2, 2}, {2, 1});
    game.wait(3);
    EXPECT_TRUE(board().m_won);
    EXPECT_FALSE(board().find("out_of_layer"));
    EXPECT_TRUE(board().find("tap_skip"));
}

TEST_F(MechanicsTest, GiftBoxesGoOnlyWhenTheirWholeGroupIsOpen) {
    bench(". . .", "gift_box_1_1 gift_box_1_2 gift_box_2_3", "91:9");
    // Levels 1, 2 and 3 fall to 0, 1 and 2. The second match opens the other box of group 1, so
    // both are credited together, 9 to 7, while group 2 still stands.
    EXPECT_EQ(match(), 60 + 3 * 50);
    EXPECT_EQ(remaining(), 9);
    EXPECT_EQ(match(), 60 + 3 * 50);  // an open box still takes the hit
    EXPECT_EQ(remaining(), 7);
    EXPECT_TRUE((board().m_obstacles[{2, 0}]));
}

TEST_F(MechanicsTest, CageTakesTheHitForItsPieceItsFloorAndItsNeighbour) {
    bench("1+cage_11+floor_21 .+floor_22 .", "obstacle_21 -3 -3", "32:9");
    // Two pieces clear for 40 and the cage takes a hit for 50. The floor_21 under the cage is
    // spared and the floor_22 is worn down by one, so nothing is credited until the second match
    // removes both: 9 to 7.
    EXPECT_EQ(match(), 40 + 50);
    EXPECT_FALSE((board().m_cages[{0, 1}]));
    EXPECT_EQ(pieceAt({0, 1}), "1");
    EXPECT_TRUE((board().m_obstacles[{0, 0}]));
    EXPECT_EQ(remaining(), 9);
    match();
    EXPECT_EQ(remaining(), 7);
}

TEST_F(MechanicsTest, SpreadersLayJamAndCollectOnIt) {
    play({". . 9 51", "9+floor_11 9+floor_21 . ."}, {{"condition", "31:9"}});
    swap({2, 1}, {2, 0});
    for (int col : {0, 1, 2}) EXPECT_EQ((board().m_floors[{col, 0}]->type), kJamFloor);
    // The cell that had floor_11 from the start is the one that counts, so three cleared pieces
    // take 9 to 8 and not to 6.
    EXPECT_EQ(remaining(), 8);
}

TEST_F(MechanicsTest, TaskItemIsCollectedOnceAllItsCellsAreBare) {
    bench(".+floor_51+task_21_1 .+floor_52+task_21_1 .", "-3 -3 -3", "52:2");
    match();
    // The floor_52 needs two matches, so its cell still covers the item after the first. The third
    // match must not credit the item again.
    EXPECT_EQ(remaining(), 2);
    match();
    match();
    EXPECT_EQ(remaining(), 1);
}

TEST_F(MechanicsTest, BigObstacleLosesOneStageAMatchHoweverManyCellsAreHit) {
    play({". . 1 51", "1 1 . .", "bigobj_17 bigobj_17 -3 -3", "bigobj_17 bigobj_17 -3 -3"},
         {{"condition", "83:2"}});
    swap({2, 3}, {2, 2});
    // The match in row 2 touches both upper cells of the object, yet counts as one hit. The level
    // is read at its lower left cell.
    EXPECT_EQ((board().m_obstacles[{0, 0}]->level), 7);

    play({". . 1 51", "1 1 . .", "bigobj_18 bigobj_18 -3 -3", "bigobj_18 bigobj_18 -3 -3"},
         {{"condition", "83:2"}});
    swap({2, 3}, {2, 2});
    EXPECT_EQ(remaining(), 1);
    for (Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 1}}) EXPECT_NE(pieceAt(cell), "");
}

TEST_F(MechanicsTest, SprayersChargeInThreeHitsAndThenSprayThree) {
    const auto charge = [this](const std::string& sprayer) {
        bench(sprayer, "11:99");
        EXPECT_EQ(match(), 60 + 50);
        EXPECT_EQ(match(), 60 + 50);
        EXPECT_EQ(board().m_obstacles[kBelow]->level, 3);
        for (Cell cell : {Cell{0, 1}, Cell{1, 1}, Cell{2, 2}})
            board().m_boxes[cell]->setType(1, true);
        // The third hit is started without letting the turn settle. The level going from 3 back to
        // 1 shows the discharge, and 0.9 seconds later the sprayed pieces are counted, before the
        // rest of the turn can change them.
        startSwap({2, 2}, {2, 1});
        game.waitUntil([] { return board().m_obstacles[kBelow]->level == 1; }, 5);
        game.wait(0.9);
    };
    charge("popcorn_1");
    EXPECT_EQ(countPieces([](auto& piece) { return piece.isTreat(TreatKind::kPopcorn); }), 3);
    finishTurn();
    charge("bottle_2");
    EXPECT_EQ(countPieces([](auto& piece) { return piece.type == 2; }), 3);
    // Emptied, the glass ball goes on shimmering.
    const auto glassBall = [] {
        for (const auto& child : board().m_obstacles[kBelow]->children())
            if (auto* ball = dynamic_cast<const Skeleton*>(child.get())) return ball->playing();
        return std::string();
    };
    EXPECT_TRUE(game.waitUntil([&] { return glassBall() == "boliqiu_1xunhuan"; }, 3));
    finishTurn();
    charge("sugar_bottle");
    EXPECT_EQ(countPieces([](auto& piece) { return piece.sugared; }), 3);
    finishTurn();
    charge("bottle_9");
    EXPECT_EQ(countPieces([](auto& piece) { return board().m_floors[piece.cell]; }), 3);
    finishTurn();
}

TEST_F(MechanicsTest, PopcornAndSugarPiecesCountForTheirTargets) {
    play({".+sugar_bg . sugar_box . 51", "sugar_box sugar_box . . ."});
    swap({2, 1}, {2, 0});
    EXPECT_EQ(countPieces([](auto& piece) { return piece.sugared; }), 4);

    bench(".+sugar_bg .+sugar_bg .", "-3 -3 -3", "70:9");
    match();
    match();
    EXPECT_EQ(remaining(), 5);

    bench("-3", "81:9");
    for (Cell cell : {Cell{0, 1}, Cell{1, 1}, Cell{2, 2}}) {
        // These three are no longer colours, so match doesn't repaint them, and each counts once:
        // 9 to 6.
        board().m_boxes[cell]->type = PieceType::kTreat;
        board().m_boxes[cell]->kind = TreatKind::kPopcorn;
    }
    match();
    EXPECT_EQ(remaining(), 6);
}

TEST_F(MechanicsTest, BrokenEggHatchesIntoCometsAtTheEndOfTheTurn) {
    bench("nut_2", "11:99");
    EXPECT_EQ(match(), 60 + 50);
    EXPECT_EQ(pieceAt(kBelow), "nut_1");
    match();
    EXPECT_EQ(countPieces([](auto& piece) { return piece.isBoxObstacle(); }), 0);
    EXPECT_GE(countPieces([](auto& piece) { return !piece.isPlain(); }), 2);
}

TEST_F(MechanicsTest, CarThrowsEveryThirdTurnUnlessItIsHit) {
    const auto biscuits = [] { return countPieces([](auto& p) { return p.isBoxObstacle(); }); };
    bench("car_", "21:9");
    // Four turns go past the third, when a car that isn't hit throws, so finding no biscuits shows
    // that hits hold it back.
    for (int turn = 0; turn < 4; ++turn) EXPECT_EQ(match(), 60 + 50);
    EXPECT_EQ(biscuits(), 0);

    bench(". . .", "-3 -3 -3", "21:9", "car_");
    for (int turn = 1; turn <= 3; ++turn) {
        match();
        EXPECT_EQ(biscuits(), turn == 3 ? 3 : 0);
    }
}

TEST_F(MechanicsTest, GrowerSpreadsOnceAfterAMoveThatHitNone) {
    const auto growers = [] {
        return board().cellsWhere([](Cell cell) { return board().m_obstacles[cell]; });
    };
    play({". . 1 . -3 51", "1 1 . . -3 -3", "-3 -3 -3 -3 -3 -3", "2 obstacle_61 8 -3 -3 -3"},
         {{"grow", "1"}});
    // Row 1 is all walls, so the match in row 2 can't hit the grower. It spreads to the 2 on its
    // left and not to the 8 on its right.
    swap({2, 3}, {2, 2});
    EXPECT_THAT(growers(), ElementsAre(Cell{0, 0}, Cell{1, 0}));
    EXPECT_TRUE((board().m_growLinks[{0, 0}][1]));

    // A booster's turn after such a move ends in growth as well.
    play({". . 1 -3 51", "1 1 . -3 -3", "-3 -3 -3 -3 -3", "obstacle_51 2 3 2 3"}, {{"grow", "1"}});
    swap({2, 3}, {2, 2});
    ASSERT_EQ(growers().size(), 2);
    board().fillBox();
    finishTurn();
    EXPECT_EQ(growers().size(), 3);

    bench(". . .", "obstacle_61 obstacle_22 -3", "46:9", "-3", {{"grow", "1"}});
    match();
    // The match removes the obstacle_61, so nothing grows. The lambda counts any obstacle, and
    // what it finds here is the obstacle_22 with one hit left.
    EXPECT_THAT(growers(), ElementsAre(kBelow));
}

TEST_F(MechanicsTest, GeneratorBlowsItsFirstBubbleAfterThreeMoves) {
    bench(". . .", "-3 -3 -3", "11:99", "2+pp_bg");
    for (int move = 1; move <= 3; ++move) {
        match();
        EXPECT_EQ((board().m_paopaos[{4, 0}] != nullptr), move == 3);
    }
}

TEST_F(MechanicsTest, TrackCarriesItsContentsOneStepAMove) {
    play({". . 1 . 51", "1 1 . . .", "-3 -3 -3 -3 -3",
          "2+move_1_1+floor_21 3+move_1_2+cage_11 4+move_1_3+pp_bg -3 -3"});
    swap({2, 3}, {2, 2});
    // Each step hands its contents to the next and the last to the first, so 2 3 4 becomes 4 2 3.
    // Floor, cage and generator travel with the pieces.
    EXPECT_EQ(pieceAt({0, 0}) + pieceAt({1, 0}) + pieceAt({2, 0}), "423");
    EXPECT_EQ((board().m_floors[{1, 0}]->position()), board().getPoint({1, 0}));
    EXPECT_TRUE((board().m_cages[{2, 0}]));
    // One of the generator's three moves is used up, and the count travels with it; -1 stands for
    // a cell without a generator.
    EXPECT_EQ((board().m_bubbleGen[{0, 0}]), 2);
    EXPECT_EQ((board().m_bubbleGen[{2, 0}]), -1);
    for (const char* name : {"move_0_1", "pp_bg_0_0"})
        EXPECT_EQ(board().m_pieceClip->find(name)->position(), board().getPoint({0, 0}));
}

// Steps that the file leaves out all stand on the first cell, which the track then passes again and
// again; each pass carries what stands there one step on.
TEST_F(MechanicsTest, ATrackWithMissingStepsPassesTheirCellEachTime) {
    play({". . 1 . 51", "1 1 . . .", "-3 -3 -3 -3 -3", "5 6 7+move_1_3 8+move_1_7 -3"});
    swap({2, 3}, {2, 2});
    // Steps 1, 2, 4, 5 and 6 all fall on (0, 0). The 5 from there ends on step 7 at (3, 0), the 8
    // comes round to (0, 0), the 7 is back where it began, and the 6 is on no track.
    EXPECT_EQ(pieceAt({0, 0}) + pieceAt({1, 0}) + pieceAt({2, 0}) + pieceAt({3, 0}), "8675");
    // Each of its cells keeps one marker.
    for (const auto& [name, cell] :
         {std::pair{"move_0_1", Cell{0, 0}}, {"move_0_3", Cell{2, 0}}, {"move_0_7", Cell{3, 0}}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(board().m_pieceClip->find(name));
        EXPECT_EQ(board().m_pieceClip->find(name)->position(), board().getPoint(cell));
    }
    const auto& pictures = board().m_pieceClip->children();
    EXPECT_EQ(std::ranges::count_if(
                  pictures, [](const auto& node) { return node->name().starts_with("move_"); }),
              3);
}

TEST_F(MechanicsTest, DyeActsAtTheStartAndAfterEveryMove) {
    play({"1+ranse_2 1+ranse_10 31+ranse_10 43+ranse_12 4+ranse_13"});
    int col = 0;
    // The result depends on the piece as well as the dye: ranse_10 turns a 1 into a 101 but leaves
    // a 31 alone.
    for (const char* dyed : {"2", "101", "31", "42", "43"}) EXPECT_EQ(pieceAt({col++, 0}), dyed);

    // The twos fall beside the trough, which then dyes the piece that has fallen onto it.
    play({". . . 51", "2 2 . .", ". . 2+ranse_2 .", "1 . 1 .", ". 1 . ."},
         {{"condition", "12:99"}});
    swap({1, 0}, {1, 1});
    // The match in row 1 lowers both 2s to row 2, and the piece that drops onto the trough at (2,
    // 2) becomes a 2 as well. Those three match: 99 to 96.
    EXPECT_EQ(remaining(), 96);
}

TEST_F(MechanicsTest, PieceOnADoubleTileCountsTwice) {
    bench(".+double_bg . .", "-3 -3 -3", "11:9");
    match();
    // The piece on the tile counts two and the others one each, so 9 - 4 = 5. The label is checked
    // only after a wait, as it may lag behind the count.
    EXPECT_EQ(remaining(), 5);
    game.wait(2);
    EXPECT_EQ(board().m_targetLabels[0]->text(), "5");
}

TEST_F(MechanicsTest, GrassSpreadsAlongAMatchButNotUnderACage) {
    bench("1+grass_bg 1+cage_11 .", "-3 -3 -3", "88:50");
    match();
    const auto grassy = [] {
        return board().cellsWhere([](Cell cell) { return board().m_grassSprites[cell]; });
    };
    EXPECT_THAT(grassy(), ElementsAre(Cell{0, 1}, Cell{2, 1}));
    // The target follows the board and not the 50 in the file: seven cells are not walls and two
    // now have grass, which leaves five.
    EXPECT_EQ(remaining(), 5);
}

TEST_F(MechanicsTest, OpenJarSweepsItsRowAndColumnAlsoWhenALineHitsIt) {
    play({". . . 51", "grass_box_1 . 11 .", ". . . ."}, {{"condition", "88:50,34:9"}});
    tap({2, 1});
    EXPECT_FALSE((board().m_obstacles[{0, 1}]));
    // Row and column share the jar's own cell, so 4 + 3 - 1 = 6 of the 12 cells gain grass. On the
    // next board it is 6 + 3 - 1 = 8 of 18.
    EXPECT_EQ(remaining(), 12 - 6);

    // Here the line goes off in the pass itself, later in the scan than the jar.
    play({". . . . 1 51", "grass_box_1 . 1 11 . .", ". . . . . ."}, {{"condition", "88:50,34:9"}});
    swap({4, 2}, {4, 1});
    EXPECT_EQ(remaining(), 18 - 8);
}
