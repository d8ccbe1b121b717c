/*
 * Turns a few lines of text into a level file, plays it by touches and checks the board once it
 * has come to rest. open() writes the level before the game opens it, swap() and tap() make a
 * move, and finishTurn() waits for its end and hands over to expectAtRest(). pieceAt() names a
 * piece in the notation of the rows.
 */
#include "tests/support/BoardTest.h"

#include <sstream>

#include "Classes/game/LevelFile.h"
#include "engine/host/Application.h"

namespace {

constexpr int kTile = 78;
// Input comes back while the last pieces still bounce and the cleared ones fade.
constexpr double kAfterglowSeconds = 0.7;

std::vector<std::string> wordsOf(const std::string& row) {
    std::istringstream words(row);
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

std::string levelFileText(const BoardRows& rows, LevelProperties properties) {
    // insert() skips names that are already there, so the caller's properties win over these.
    properties.insert({{"move", "20"}, {"condition", "34:99"}, {"show", "0:0:0:0:0:0:0:0:0:199"}});
    const int height = static_cast<int>(rows.size());
    std::string text = format(
        R"(<map orientation="orthogonal" width="%zu" height="%d" tilewidth="78" tileheight="78">)",
        wordsOf(rows.front()).size() + 2, height + 2);
    text += "<properties>";
    for (const auto& [name, value] : properties)
        text += format(R"(<property name="%s" value="%s"/>)", name.c_str(), value.c_str());
    text += R"(</properties><objectgroup name="obj">)";

    // Row 0 is the bottom one, while the text starts from the top.
    for (int row = 0; row < height; ++row) {
        int col = 0;
        for (const std::string& objects : wordsOf(rows[height - 1 - row])) {
            for (std::string name : MyUtils::split(objects, "+")) {
                // Neighbours differ both ways: from the left, row 0 runs 5 6 7 8 and row 1 runs 7
                // 8 5 6.
                if (name == ".") name = std::to_string(5 + (col + 2 * row) % 4);
                // Here y grows downwards and marks the object's lower edge. With 4 rows the bottom
                // one is at 78 * 5 = 390 in a map 468 high, which leaves a border of one tile.
                text +=
                    format(R"(<object name="%s" gid="1" x="%d" y="%d" width="78" height="78"/>)",
                           name.c_str(), kTile * (col + 1), kTile * (height + 1 - row));
            }
            ++col;
        }
    }
    return text + "</objectgroup></map>";
}

void BoardTest::open(const BoardRows& rows, const LevelProperties& properties, int level) {
    // A second level in the same test keeps the running game and its save.
    if (!Application::current()) launchWith();
    writeAsset(LevelFile::normalName(level), levelFileText(rows, properties));
    drive::openLevel(game, level);
}

void BoardTest::play(const BoardRows& rows, const LevelProperties& properties, int level) {
    open(rows, properties, level);
    ASSERT_TRUE(drive::settle(game)) << "the level never takes a move";
}

void BoardTest::swap(Cell from, Cell to) {
    startSwap(from, to);
    finishTurn();
}

void BoardTest::tap(Cell cell) {
    drive::tapCell(game, cell);
    finishTurn();
}

void BoardTest::finishTurn() {
    // A propeller whose last charge was still on its way starts a turn of its own.
    do {
        // A failure returns from finishTurn(), so a board that never settles cannot keep the loop
        // going.
        ASSERT_TRUE(drive::settle(game, 300)) << "the turn never ends";
        game.wait(kAfterglowSeconds);
    } while (!board().takesMove());
    expectAtRest();
}

void BoardTest::expectAtRest() {
    const GameKernel::Cells held =
        board().cellsWhere([](Cell cell) { return board().m_boxes[cell] != nullptr; });
    for (Cell cell : held) {
        SCOPED_TRACE(testing::PrintToString(cell));
        const BaseBox& piece = *board().m_boxes[cell];
        EXPECT_EQ(piece.cell, cell);
        EXPECT_TRUE(board().isIdle(cell) && !piece.moving && piece.isShown());
        EXPECT_LT(length(piece.position() - board().getPoint(cell)), 0.1f);
        EXPECT_LT(length(piece.scale() - Vec2(1)), 0.01f);
        EXPECT_NEAR(piece.rotation(), 0, 0.1f);
        EXPECT_EQ(piece.opacity(), 255);
        EXPECT_EQ(piece.picture()->isVisible(), !piece.isBomb() && !piece.isColourBomb());
    }
    // A piece that has left its cell but not the screen shows up as a surplus in this count.
    const auto onScreen = std::ranges::count_if(board().m_pieceClip->children(), [](Node* child) {
        return dynamic_cast<BaseBox*>(child) != nullptr;
    });
    EXPECT_EQ(onScreen, std::ssize(held));
}

std::string BoardTest::pieceAt(Cell cell) {
    const BaseBox* piece = board().m_boxes[cell];
    if (!piece) return "";
    if (piece->isColourBomb()) return "10";
    // The named kinds come before the general test for obstacles, which gives 102 for level 2
    // where an egg of that level gives nut_2.
    if (piece->isBoxObstacle(BoxKind::kEgg)) return format("nut_%d", piece->level);
    if (piece->isBoxObstacle(BoxKind::kJelly)) return format("jelly_%d", piece->level);
    if (piece->isBoxObstacle()) return format("10%d", piece->level);
    if (piece->isPlain()) return std::to_string(piece->type);
    return format("%d%d", piece->type, static_cast<int>(piece->special));
}
