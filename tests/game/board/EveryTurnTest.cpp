// Random play on boards that mix every mechanic: each turn ends once, and with the board at rest.
#include <random>

#include "Classes/scene/LevelScene.h"
#include "tests/support/BoardTest.h"

namespace {

// clang-format off
const std::vector<std::string> kOccupants{
    "11", "22", "33", "43", "10", "10", "21", "32", "9", "102", "nut_1", "jelly_1", "sugar_box", "0",
    "obstacle_12", "obstacle_22", "obstacle_31", "obstacle_51", "obstacle_61", "luobo_11", "milk_",
    "popcorn_3", "bottle_2", "bottle_9", "sugar_bottle", "gift_box_1_1", "car_", "grass_box_1",
    "grass_box_2", "-1", "-2", "-3"};
const std::vector<std::string> kLayers{
    "floor_12", "floor_51+task_11_1", "cage_11", "cage_12", "paopao_12", "pp_bg", "sugar_bg",
    "grass_bg", "double_bg", "tp_up_1", "tp_down_1", "tp_up_2", "tp_down_2", "only_102", "pk_2"};
const std::vector<std::string> kDyes{"ranse_1", "ranse_10", "ranse_11", "ranse_13"};
// clang-format on

class EveryTurnTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kSide = 9;
    static constexpr int kPropellerLevel = 101;

    // Gives 0 to bound - 1, so below(4) == 0 holds about one time in four. The bound must not be
    // 0, which makes an empty list a mistake for oneOf too.
    int below(size_t bound) { return static_cast<int>(m_dice() % bound); }
    const std::string& oneOf(const std::vector<std::string>& names) {
        return names[below(names.size())];
    }

    // Builds one cell as an occupant followed by its layers, each joined with a plus. The cell at
    // column 2 of row 4 may become "22+cage_11+move_1_3".
    std::string randomCell(Cell cell, bool dyed) {
        // The four cells at the bottom right belong to one big object and take nothing else.
        if (cell.col >= 7 && cell.row <= 1) return "bigobj_16";
        std::string objects = below(4) == 0 ? oneOf(kOccupants) : "?";
        // Names that begin with a minus sign get no layer.
        if (objects[0] != '-' && below(4) == 0) objects += "+" + oneOf(kLayers);
        if (dyed && below(30) == 0) objects += "+" + oneOf(kDyes);
        // Six cells of row 4 form one numbered run, from 1 in column 0 to 6 in column 5.
        if (cell.row == 4 && cell.col < 6) objects += format("+move_1_%d", cell.col + 1);
        return objects;
    }

    void playRandomBoard(LevelProperties properties) {
        BoardRows rows(kSide);
        const bool dyed = below(2) == 0;
        // Row 0 is the bottom of the board but the last line of the text, so row 0 goes into
        // rows[8].
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col)
                rows[kSide - 1 - row] += randomCell({col, row}, dyed) + " ";
        properties.insert(
            {{"show", "20:20:20:20:0:0:0:0:6:202"}, {"grow", "1"}, {"sugar", "3"}, {"egg", "1"}});
        LevelScene::freeBoots = 1;
        play(rows, properties, kPropellerLevel);
        finishTurn();
    }

    // Mostly specials, which is where passes overlap.
    void touchAtRandom() {
        // Whether the cell is free is asked first, because its box is used right after.
        GameKernel::Cells cells = board().cellsWhere(
            [](Cell cell) { return board().isFree(cell) && !board().m_boxes[cell]->isPlain(); });
        // Without any special, and otherwise one time in three, the whole board is open to choice.
        if (cells.empty() || below(3) == 0) cells = board().cellsByRow();
        const Cell from = cells[below(cells.size())];
        const Cell to = from + kSides[below(kSides.size())];
        // Half of the plain neighbours become a special first, so that two specials often meet in
        // a swap. The value runs from 1 to 4.
        if (board().isFree(to) && board().m_boxes[to]->isPlainColour() && below(2) == 0)
            board().m_boxes[to]->setSpecial(static_cast<Special>(1 + below(4)));
        // A side that points off the board leaves no swap, so the cell is tapped instead.
        if (board().isOnBoard(to))
            startSwap(from, to);
        else
            drive::tapCell(game, from);
    }

    // Seeded by the test's parameter, so a failing seed draws the same numbers again. An added or
    // dropped draw changes all boards after it.
    std::mt19937 m_dice{static_cast<unsigned>(GetParam())};
};

}  // namespace

TEST_P(EveryTurnTest, EndsOnceAndAtRest) {
    // Goals this high and 500 moves are meant to keep the level open through all 40 turns.
    playRandomBoard({{"move", "500"}, {"condition", "11:9999,34:9,88:99,70:999"}});
    for (int turn = 0; turn < 40 && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        board().startHints();  // afresh, since a hint moves pieces too
        touchAtRandom();
        ASSERT_TRUE(game.waitUntil([] { return board().m_inputOn; }, 300));
        // A turn that ended early, or ends again, still has steps pending here.
        EXPECT_FALSE(board().isTurnRunning());
        finishTurn();
        // No match may be left standing once the turn is over.
        EXPECT_FALSE(board().matchAll(false));
    }
}

TEST_P(EveryTurnTest, LastOneEndsInTheWinOrAnOffer) {
    // Odd seeds play for 25 of target 11 and even ones for 9 of target 34.
    playRandomBoard({{"move", "12"}, {"condition", GetParam() % 2 ? "11:25" : "34:9"}});
    const drive::Outcome outcome = drive::autoplay(game);
    ASSERT_FALSE(outcome.stuck);
    const auto isOver = [&] {
        // A win is over when the clear lock is set, a loss when the offer is on the board.
        return outcome.won ? board().m_clearLock : board().find("fuhuo_layer") != nullptr;
    };
    EXPECT_TRUE(game.waitUntil(isOver, 600));
    game.wait(0.8);
    expectAtRest();
}

// Seeds 0 to 5, three for each goal of the test above.
INSTANTIATE_TEST_SUITE_P(Seeds, EveryTurnTest, testing::Range(0, 6));
