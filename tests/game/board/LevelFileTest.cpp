/*
 * Checks how level text is read: which values are refused, what an object's name turns into on the
 * board, how free cells are filled, and which stage and star scores a level gets. The limits are
 * tested on the text alone through refusalOf, while the other tests go through a running game. A
 * refused file has to lead back to the map with lives and the brought tool count unchanged.
 */
#include "Classes/game/LevelFile.h"

#include "Classes/scene/GameScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/BoardTest.h"

using testing::HasSubstr;
using LevelFileTest = BoardTest;

namespace {

// Empty when the text is accepted.
std::string refusalOf(const std::string& text) {
    // A parse that fails gives a map that tests false and leaves its reason in error, so
    // LevelFile::read is called on parsed maps only.
    std::string error;
    if (const auto map = TileMapFile::parse(text, "test.tmx", error)) LevelFile::read(map, error);
    return error;
}

// The searched text has to be there: on a miss, find gives npos and replace throws
// std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace

TEST(LevelFileLimits, EachIsCheckedAtItsEdge) {
    const auto with = [](const std::string& object) { return levelFileText({object}); };
    const auto having = [](const char* name, const char* value) {
        return levelFileText({"1"}, {{name, value}});
    };
    // A lone object is written at x=78 and columns are 78 apart, so 702 = 9 * 78 is the ninth and
    // last column, 780 would be a tenth, and 77 lies on no column at all.
    const auto at = [&](const char* x) { return replaced(with("1"), R"(x="78")", x); };
    const struct {
        std::string accepted, refused, reason;
    } cases[] = {
        {with(". . . . . . . . ."), with(". . . . . . . . . ."), "width"},
        {levelFileText(BoardRows(11, ".")), levelFileText(BoardRows(12, ".")), "height"},
        {at(R"(x="702")"), at(R"(x="780")"), "outside the grid"},
        {at(R"(x="78")"), at(R"(x="77")"), "outside the grid"},
        {with("move_20_1"), with("move_21_1"), "track"},
        {with("move_1_1"), with("move_0_1"), "track"},
        {with("move_1_81"), with("move_1_82"), "track step"},
        {with("tp_up_19"), with("tp_up_20"), "portal id"},
        {with("tp_down_0"), with("tp_down_-1"), "portal id"},
        {with("grade_8_2"), with("grade_9_2"), "guide step"},
        {with("task_11_16"), with("task_11_17"), "task item"},
        {having("condition", "11:1,12:1,13:1,14:1"),
         having("condition", "11:1,12:1,13:1,14:1,15:1"), "targets"},
        {having("condition", "11:1,"), having("condition", "11:1,12"), "colon"},
        {having("show", "1:1:1:1:1:1:1:1:1:1"), having("show", "1:1:1:1:1:1:1:1:1:1:1"), "weights"},
    };
    for (const auto& [accepted, refused, reason] : cases) {
        EXPECT_EQ(refusalOf(accepted), "") << accepted;
        EXPECT_THAT(refusalOf(refused), HasSubstr(reason)) << refused;
    }
}

TEST_F(LevelFileTest, RefusedFileLeadsBackToTheMapWithNothingLost) {
    launchWith();
    writeAsset("map/map5.tmx", "no map at all");
    LevelScene::curLevel = 5;
    LevelScene::g_bringBoots[1] = true;
    PropSystem::getInstance()->outTool2 = 2;
    const int lives = key::life.get();

    testing::internal::CaptureStderr();
    game.show(GameScene::createScene());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("map/map5.tmx is refused"));
    game.wait(1.5);

    EXPECT_EQ(scene(), "LevelScene");
    EXPECT_THAT(texts(), Contains(HasSubstr("can't be opened")));
    EXPECT_EQ(key::life.get(), lives);
    EXPECT_EQ(PropSystem::getInstance()->outTool2, 2);
    EXPECT_THROW(drive::openLevel(game, 99999), drive::Refusal);
}

TEST_F(LevelFileTest, NamesThatHoldOneAnotherAreToldApart) {
    open({"sugar_bottle bottle_3 gift_box_2_4 grass_box_2 sugar_bg+3 sugar_box paopao_2+1 4+0 95",
          "10 23 102 nut_2 jelly_1 luobo_12 milk_ car_ -2"});

    // A name is split into family, type and level: gift_box_2_4 is type 2 at level 4, and luobo_12
    // is type 1 at level 2.
    const auto obstacleAt = [](Cell cell) {
        const Obstacle& found = *board().m_obstacles[cell];
        return std::tuple(found.family, found.type, found.level);
    };
    using enum ObstacleClass;
    EXPECT_EQ(obstacleAt({0, 1}), std::tuple(SugarBottle, 1, 1));
    EXPECT_EQ(obstacleAt({1, 1}), std::tuple(Bottle, 3, 1));
    EXPECT_EQ(obstacleAt({2, 1}), std::tuple(GiftBox, 2, 4));
    EXPECT_EQ(obstacleAt({3, 1}), std::tuple(GrassBox, 1, 2));
    EXPECT_EQ(obstacleAt({5, 0}), std::tuple(Produce, 1, 2));
    EXPECT_EQ(obstacleAt({6, 0}), std::tuple(Produce, 2, 1));
    EXPECT_EQ(obstacleAt({7, 0}), std::tuple(Car, 1, 0));
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // within the braces.
    EXPECT_TRUE((board().m_boxes[{4, 1}]->sugared));
    EXPECT_TRUE((board().m_boxes[{5, 1}]->isTreat(TreatKind::kSugarBox)));
    EXPECT_EQ((board().m_paopaos[{6, 1}]->level), 2);
    // The 0 listed after the 4 leaves the cell without a piece.
    EXPECT_EQ(pieceAt({7, 1}), "");
    EXPECT_EQ(pieceAt({8, 1}), "101");  // left to the fill
    EXPECT_EQ(pieceAt({8, 0}), "");
    int col = 0;
    for (const char* name : {"10", "23", "102", "nut_2", "jelly_1"})
        EXPECT_EQ(pieceAt({col++, 0}), name);
}

TEST_F(LevelFileTest, FillMakesNoMatchAndEndsWithOneColourToo) {
    const BoardRows random(11, "? ? ? ? ? ? ? ? ?");
    open(random, {{"show", "1:1:1:1:1000:0:0:0:0:0"}});
    EXPECT_FALSE(board().matchAll(false));
    for (Cell cell : board().cellsByRow()) EXPECT_LE(board().m_boxes[cell]->type, 4);

    // With a single colour a match can't be avoided, so the fill has to end with matches on the
    // board rather than search on forever.
    open(random, {{"show", "0:0:7:0:0:0:0:0:0:0"}});
    for (Cell cell : board().cellsByRow()) EXPECT_EQ(pieceAt(cell), "3");
}

TEST_F(LevelFileTest, RankModePlaysItsStageWithFewerMovesAndItsOwnLevelsStars) {
    open({"1 2"}, {{"star", "0:12000"}}, 200);
    // A star score that is 0 or left out takes a default, here 10000 and 25000; the 12000 that the
    // file gives stands.
    EXPECT_THAT(board().m_starScore, ElementsAre(10000, 12000, 25000));
    EXPECT_THAT(hostCalls(), Contains(HasSubstr("UMStartLevel")));

    game.host().forgetCalls();
    key::rankMode.set(true);
    LevelScene::maxstage[0] = 200;
    // Level 77 in rank mode plays the file of stage 200, so 12000 still comes from there, while
    // the defaults 5000 and 15000 go with level 77.
    drive::openLevel(game, 77);
    EXPECT_EQ(board().m_moves, 17);
    EXPECT_THAT(board().m_starScore, ElementsAre(5000, 12000, 15000));
    EXPECT_THAT(hostCalls(), Not(Contains(HasSubstr("UMStartLevel"))));
}
