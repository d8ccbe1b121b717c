#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "tests/support/MapTest.h"

namespace {

class TiLiLayerTest : public MapTest {
protected:
    // `spares` has the source of each, as the save has.
    void visit(int lives, std::string_view spares) {
        launchAt(12);
        key::life.set(lives);
        DataManager* data = DataManager::getInstance();
        for (char source : spares) data->setLifeType(data->getMaxLifeList(), source - '0');
        enterBareMap();
        press("lifebtn");
    }
};

TEST_F(TiLiLayerTest, TheTappedLifeIsTakenWhileThereIsRoom) {
    visit(4, "12");
    game.tap("Image_0/Button_1");  // the front-most row is the last
    EXPECT_EQ(key::life.get(), 5);
    EXPECT_EQ(savedText("_lifelist"), "1");
    game.wait(1);
    EXPECT_EQ(textOf("m_lifeLabel"), "5");
    EXPECT_FALSE(LevelScene::rewarding);

    game.tap("Image_0/Button_1");
    EXPECT_THAT(texts(), Contains("Your lives are full!"));
    EXPECT_EQ(savedText("_lifelist"), "1");
}

TEST_F(TiLiLayerTest, ADoubleTapOnTheLastGivesOneLife) {
    visit(1, "1");
    game.tap("Image_0/Button_1");
    press("Image_0/Button_1");
    EXPECT_EQ(key::life.get(), 2);
    EXPECT_TRUE(isShown("empty"));
    EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(TiLiLayerTest, NoneIsTakenWhileLivesAreUnlimited) {
    visit(1, "1");
    LifeSystem::getInstance()->setTwoHour(600);
    game.tap("Image_0/Button_1");
    EXPECT_EQ(DataManager::getInstance()->getMaxLifeList(), 1);
}

TEST_F(TiLiLayerTest, ADragFromAButtonScrollsTheListOrTurnsThePage) {
    visit(0, "11111111");
    const Node* row = drive::findShown("Image_0");
    const Vec2 before = row->boxInWindow().centre();
    game.drag({554, 550}, {554, 800});
    game.wait(1);
    EXPECT_GT(row->boxInWindow().centre().y, before.y + 100);
    EXPECT_EQ(map().IndexPage(), LevelScene::kLivesPage);
    game.drag({554, 550}, {100, 550});
    EXPECT_EQ(map().IndexPage(), LevelScene::kPetPage);
    EXPECT_EQ(key::life.get(), 0);
}

}  // namespace
