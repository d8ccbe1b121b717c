/*
 * Uses the boosters and the propeller on small laid-out boards and checks what they cost and leave
 * behind. The fixture stocks one of each booster; a test then lays a board, taps a tool's button
 * and a cell, and reads the score, the moves and the saved counts. Boosters brought into a level
 * are set before the board is laid, because they are placed as it opens. The propeller needs its
 * gauge filled first, by a charge and one real sweep.
 */
#include "Classes/game/FlyGauge.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/BoardTest.h"

namespace {

constexpr int kLevelWithTools = 40;
constexpr int kLevelWithPropeller = 101;

class BoostersTest : public BoardTest {
protected:
    BoostersTest() {
        launchWith({{"_maxlevel", kLevelWithPropeller}});
        for (const key::Flag& unlocked : key::toolUnlocked) unlocked.set(true);
        // With just one of each in stock, a count of 0 later proves that it was spent.
        for (int booster = 0; booster < 6; ++booster) props().addBooster(booster, 1);
    }

    static PropSystem& props() { return *PropSystem::getInstance(); }
    void use(const char* button, Cell cell) {
        game.tap(button);
        tap(cell);
    }
    // Expects a piece in each cell it visits, so it suits boards without walls or gaps. The
    // multiset sorts by the enum's order, which is therefore the order in which a test lists the
    // specials, whatever their places on the board.
    static std::multiset<Special> specials() {
        std::multiset<Special> found;
        for (Cell cell : board().cellsByRow())
            if (!board().m_boxes[cell]->isPlain()) found.insert(board().m_boxes[cell]->special);
        return found;
    }
};

TEST_F(BoostersTest, EachIsPaidForAtOnceAndSpendsNoMove) {
    play({"21 . . .", ". . . .", ". 3 . .", ". . . ."},
         {{"condition", "13:9"}, {"show", "0:0:0:0:0:0:0:0:0:399"}}, kLevelWithTools);
    game.tap("tool_1");
    drive::tapCell(game, {1, 1});
    // Read before the turn has finished: the spoon is paid for on use, not at the turn's end.
    EXPECT_EQ(saved("_tool1"), 0);
    finishTurn();
    EXPECT_EQ(board().m_score, 20);
    EXPECT_EQ(board().m_remaining[0], 8);

    use("tool_2", {3, 0});
    // The hammer clears the row and the column through its cell: 4 + 4 - 1 = 7 pieces at 20 each,
    // on top of the 20 from the spoon.
    EXPECT_EQ(board().m_score, 20 + 7 * 20);
    EXPECT_EQ(board().m_moves, 20);
    EXPECT_EQ(saved("_tool2"), 0);
    EXPECT_EQ(saved("_usetoolnum"), 2);
    EXPECT_THAT(hostCalls(),
                testing::IsSupersetOf({"UMUserAgent(use, daoju_jiandao)",
                                       "FirebaselogEvent(select_content, use, item1, )",
                                       "UMUserAgent(use, daoju_yanhua)"}));
}

TEST_F(BoostersTest, TheWindmillWaitsForAPieceAndThenShuffles) {
    play({"21 . . 101", ". . . .", ". . . ."}, {{"show", "20:20:20:20:0:0:0:0:0:0"}},
         kLevelWithTools);
    // The 101 in the corner is no piece the windmill accepts, so the tool stays selected and
    // unpaid until the next tap.
    use("tool_3", {3, 2});
    EXPECT_EQ(board().m_selectedTool, Tool::kWindmill);
    tap({1, 1});
    EXPECT_EQ(props().tool3, 0);
    const auto isFiller = [](Cell cell) {
        return board().m_boxes[cell]->isColour() && board().m_boxes[cell]->type > 4;
    };
    // The level's weights allow just the first four colours, so after a shuffle that redraws the
    // pieces none above 4 may be left.
    EXPECT_THAT(board().cellsWhere(isFiller), IsEmpty());
}

// Every run of five shuffles that leaves no move ends with a colour bomb. The hint timer shuffles a
// board that opened without a move, but only until its colour bomb.
TEST_F(BoostersTest, EveryRunOfFailedShufflesGivesAColourBomb) {
    // Walls stand between every two pieces, so no swap is ever possible.
    const BoardRows checkerboard{". -3 . -3 .", "-3 . -3 . -3", ". -3 . -3 .", "-3 . -3 . -3",
                                 ". -3 . -3 ."};
    play(checkerboard, {{"show", kFiveColours}}, kLevelWithTools);
    const auto colourBombs = [] {
        return board().cellsWhere([](Cell cell) { return pieceAt(cell) == "10"; }).size();
    };
    game.wait(300);
    ASSERT_EQ(colourBombs(), 1);
    EXPECT_TRUE(board().takesMove());

    // Wall cells hold no box, hence the null test before the box is asked.
    const auto isPlain = [](Cell cell) {
        return board().m_boxes[cell] && board().m_boxes[cell]->isPlainColour();
    };
    // The cell is looked up afresh for each tool, since the shuffles and the new bomb change which
    // cells hold a plain colour.
    use("tool_3", board().cellsWhere(isPlain).front());
    EXPECT_EQ(props().tool3, 0);
    EXPECT_EQ(colourBombs(), 2);
    use("tool_1", board().cellsWhere(isPlain).front());
    EXPECT_EQ(colourBombs(), 3);
    // The board has its colour bombs now, so two idle minutes must not add another.
    game.wait(120);
    EXPECT_EQ(colourBombs(), 3);
}

TEST_F(BoostersTest, TheSpoonLeavesWhatSurvivesItShowingAndNothingOfItsOwn) {
    for (const char* content : {"3", "31", "33", "10", "102", "jelly_2", "3+paopao_11", "3+cage_11",
                                "obstacle_11", "obstacle_22", "luobo_12", "sugar_box"}) {
        SCOPED_TRACE(content);
        // The round before has spent the spoon.
        props().tool1 = 1;
        play({"21 . . .", format(". . %s .", content)}, {}, kLevelWithTools);
        use("tool_1", {2, 0});
        EXPECT_GT(board().m_score, 0);
        EXPECT_EQ(board().m_boardNode->find(kKnockedOutName), nullptr);
        const Obstacle* obstacle = board().m_obstacles[{2, 0}];
        // The obstacle may be gone altogether, but one that survives the blow must not stay
        // hidden.
        EXPECT_TRUE(!obstacle || obstacle->isVisible());
    }
}

TEST_F(BoostersTest, ASecondTapCancelsAndAnEmptyButtonSellsMore) {
    props().tool2 = 0;
    play({"21 . ."}, {}, kLevelWithTools);
    game.tap("tool_1");
    // With the spoon selected, neither of these two taps opens a popup: the pause button does not
    // pause, and the empty tool_2 cancels the selection instead of selling hammers.
    game.tap("pause");
    game.tap("tool_2");
    EXPECT_EQ(board().m_selectedTool, Tool::kNone);
    EXPECT_THAT(popups(), IsEmpty());

    // The same button with nothing selected now leads to the shop.
    game.tap("tool_2");
    expectPopup("PropLayer");
    props().addTool2(3);
    game.wait(0.1);
    EXPECT_EQ(board().m_toolLabels[Tool::kHammer]->text(), "3");
    // Buying hammers selects the hammer without another tap.
    EXPECT_EQ(board().m_selectedTool, Tool::kHammer);
}

TEST_F(BoostersTest, ChosenFreeAndStreakBoostersAreOnTheBoardBeforeTheFirstMove) {
    std::ranges::fill(LevelScene::g_bringBoots, true);
    LevelScene::freeBoots = 1;
    key::winStreak.set(1);
    play({". . . .", ". . . ."});
    using enum Special;
    EXPECT_THAT(specials(), ElementsAre(Vertical, Vertical, Vertical, Bomb, Bomb, ColourBomb));
    // One of the three chosen boosters gives 3 moves on top of the usual 20 instead of a piece.
    EXPECT_EQ(board().m_moves, 23);
    EXPECT_EQ(props().outTool1 + props().outTool2 + props().outTool3, 0);
    EXPECT_THAT(LevelScene::g_bringBoots, testing::Each(false));
    EXPECT_EQ(LevelScene::freeBoots, 0);
}

TEST_F(BoostersTest, ABoosterThatFindsNoPieceIsKept) {
    std::ranges::fill(LevelScene::g_bringBoots, true);
    // Just the 3 can be turned into a special, since the 101 and the caged 4 are passed over. The
    // line takes it, so the last booster finds nothing and its stock stays at 1.
    play({"3 101 4+cage_11"});
    EXPECT_THAT(specials(), ElementsAre(Special::Vertical));
    EXPECT_EQ(board().m_moves, 23);
    EXPECT_EQ(props().outTool3, 1);
}

class PropellerTest : public BoostersTest {
protected:
    // The sweep of the line at the bottom left is the charge that fills the gauge.
    void fillAndSweep(const BoardRows& rows, const LevelProperties& properties) {
        play(rows, properties, kLevelWithPropeller);
        board().m_flyButton->charge(7);
        game.wait(1);
        // The gauge is full at eight charges: 7 / 8 is 87.5, shown as 88. The gauge is given a
        // second to move there.
        EXPECT_EQ(board().m_flyButton->percent(), 88);
        drive::tapCell(game, {0, 0});
    }
};

TEST_F(PropellerTest, ItIsHiddenBelowItsLevel) {
    play({"21 . ."}, {}, kLevelWithPropeller - 1);
    EXPECT_FALSE(board().m_flyButton->isVisible());
}

TEST_F(PropellerTest, FiveFlyersGoForTheTargetsWhenTheTurnHasEnded) {
    fillAndSweep({"21 3 . 3 . 3", ". . . . . .", "3 . 3 . 3 .", "41 . . . . ."},
                 {{"condition", "13:9"}});
    finishTurn();
    // Six 3s lie on the board and each of the five flyers takes one: 9 - 5 = 4. The sweep costs
    // one of the 20 moves and the launch none.
    EXPECT_EQ(board().m_remaining[0], 4);
    EXPECT_EQ(board().m_moves, 19);
    EXPECT_FALSE(board().m_flyButton->isReady());
}

TEST_F(PropellerTest, ALaunchGivesTheTurnBackWhenCellsRunOut) {
    // Four cells are too few for five flyers, and the turn must still end.
    fillAndSweep({"21 .", "41 ."}, {});
    finishTurn();
    EXPECT_EQ(board().m_score, 200 + 2 * 20 + 20 + 2 * 50);
}

TEST_F(PropellerTest, ALaunchEndsInTheWinWhenTheLastTargetIsMetAsTheFlyersLeave) {
    fillAndSweep({"21 3 . 3", "41 . . ."}, {{"condition", "13:1"}});
    ASSERT_TRUE(game.waitUntil([] { return board().m_flyButton->isReady(); }));
    // Ready turning false again marks the launch, so the wait after it lands while the flyers are
    // leaving.
    ASSERT_TRUE(game.waitUntil([] { return !board().m_flyButton->isReady(); }));
    game.wait(0.15);
    board().setTarget({1, 0}, 3);
    EXPECT_TRUE(game.waitUntil([] { return board().m_bonusBanner != nullptr; }, 5));
}

}  // namespace
