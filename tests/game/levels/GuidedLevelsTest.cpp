// The guides on the real levels: whatever chance puts round the shown cells, doing as the hand does
// brings about what the picture or the text promises.
#include "Classes/utils/PropSystem.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Trial.h"

namespace {

constexpr int kSeeds = 25;

class GuidedLevelsTest : public GameTest {
protected:
    GuidedLevelsTest() { launchWith(); }

    static GameKernel& board() { return drive::currentBoard(); }

    // Replays the lesson on one level with seeds 0 to 24. A failed ASSERT only returns from the
    // lesson, so the loop looks at HasFailure itself; after a failure, later calls in the same
    // test play nothing either.
    void forEverySeed(int level, const std::function<void()>& lesson) {
        for (std::uint32_t seed = 0; seed < kSeeds && !HasFailure(); ++seed) {
            SCOPED_TRACE(format("level %d, seed %u", level, seed));
            drive::open(game, {.number = level, .seed = seed});
            lesson();
        }
    }

    // The cells from and to which the hand swipes; the same one when it taps.
    std::pair<Cell, Cell> watchHand() {
        game.waitUntil([] { return board().m_boardNode->find("grade_hand"); });
        const Node* hand = board().m_boardNode->find("grade_hand");
        if (!hand) throw drive::Refusal("no hand");
        const Vec2 start = hand->position();
        Vec2 end = start;
        // The condition is never true, so this watches the hand for the full second. It keeps the
        // smallest x and y seen, so the hand's way back does not undo the end point; only swipes
        // to a smaller x or y are told from a tap.
        game.waitUntil(
            [&] {
                end = glm::min(end, hand->position());
                return false;
            },
            1);
        // The hand need not stand exactly on a cell's point, so the nearest cell is taken.
        const auto cellAt = [](Vec2 point) {
            return std::ranges::min(board().cellsByRow(), {}, [&](Cell cell) {
                return glm::distance(board().getPoint(cell), point);
            });
        };
        return {cellAt(start), cellAt(end)};
    }

    // Runs until the move has been judged; returns the cell that the piece went to.
    Cell swipeAsShown() {
        const auto [from, to] = watchHand();
        // Read before the swap, because the wait below looks for a rise above this count.
        const int used = board().m_movesUsed;
        drive::swapCells(game, from, to);
        EXPECT_TRUE(game.waitUntil([&] { return board().m_movesUsed > used; }, 1));
        return to;
    }

    static int honeyedCells() {
        return std::ssize(board().cellsWhere([](Cell cell) { return board().m_grass[cell]; }));
    }
};

TEST_F(GuidedLevelsTest, EachPicturesMatchBuildsWhatItShows) {
    forEverySeed(1, [&] {
        swipeAsShown();
        // Exact, because the count is read as soon as the move is judged and the board is not left
        // to settle first.
        EXPECT_EQ(board().m_remaining[0], board().m_targets[0].num - 3);
    });
    for (const auto& [level, special] :
         {std::pair{2, Special::Horizontal}, {3, Special::Bomb}, {4, Special::ColourBomb}}) {
        forEverySeed(level, [&] {
            const Cell cell = swipeAsShown();
            ASSERT_TRUE(board().m_boxes[cell]);
            EXPECT_EQ(board().m_boxes[cell]->special, special);
        });
    }
    forEverySeed(7, [&] {
        swipeAsShown();
        EXPECT_TRUE(board().m_boardNode->find("fly_sp"));
    });
    forEverySeed(16, [&] {
        const auto [from, to] = watchHand();
        // The hand must join a line piece to a bomb; the swap of the two then has to bring the
        // score above 1000.
        EXPECT_TRUE(board().m_boxes[from]->isLine() && board().m_boxes[to]->isBomb());
        drive::swapCells(game, from, to);
        EXPECT_TRUE(game.waitUntil([] { return board().m_score > 1000; }, 5));
    });
}

TEST_F(GuidedLevelsTest, HoneyAndChocolateDoAsTheTextsSay) {
    forEverySeed(31, [&] {
        for (int step : {1, 2}) {
            // The board must be at rest before the count, or changes left over from the first
            // swipe would be put down to the second.
            drive::settle(game);
            const int before = honeyedCells();
            swipeAsShown();
            EXPECT_EQ(honeyedCells(), before + 2) << "step " << step;
        }
    });
    forEverySeed(41, [&] {
        swipeAsShown();
        drive::settle(game);
        // The match takes three, but the board has settled by now and pieces falling in may have
        // taken more, so this is an upper bound.
        EXPECT_LE(board().m_remaining[0], board().m_targets[0].num - 3);
    });
    forEverySeed(51, [&] {
        swipeAsShown();
        drive::settle(game);
        // One swipe has to leave at least as many honeyed cells as the board has columns.
        EXPECT_GE(honeyedCells(), board().m_cols);
    });
}

TEST_F(GuidedLevelsTest, EachNewBoosterCanBeUsedWhereTheHandTaps) {
    for (int tool = 0; tool < kToolCount; ++tool) {
        forEverySeed(PropSystem::kToolUnlockLevel[tool], [&] {
            ASSERT_TRUE(game.waitUntil([] { return board().m_guideOn; }));
            // Gives the guide a second to come up before its button is tapped.
            game.wait(1);
            const int uses = PropSystem::getInstance()->tool(tool);
            // Tools count from 0 but their buttons from 1, so tool 0 is tapped as tool_1. The hand
            // is watched only after this tap, to learn the cell to use the tool on.
            game.tap(format("tool_%d", tool + 1));
            drive::tapCell(game, watchHand().first);
            EXPECT_TRUE(drive::settle(game));
            EXPECT_FALSE(board().m_guideOn);
            EXPECT_EQ(PropSystem::getInstance()->tool(tool), uses - 1);
        });
    }
}

}  // namespace
