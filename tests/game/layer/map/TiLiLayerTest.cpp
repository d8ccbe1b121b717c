#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/MapTest.h"

namespace {

// What a view of the list needs: the rows that it shows, and one beyond each of its ends.
constexpr int kRowsForAView = 10;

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

    static ListView& list() { return *dynamic_cast<ListView*>(drive::findShown("ListView")); }

    // The rows that lie in the view, however little, from the top.
    static std::vector<Node*> rowsInView() {
        const Rect view = list().boxInWindow();
        std::vector<Node*> rows;
        for (int index = 0; Node* item = list().item(index); ++index) {
            const Rect row = item->boxInWindow();
            const bool overlaps = row.origin.y < view.origin.y + view.size.height &&
                                  view.origin.y < row.origin.y + row.size.height;
            if (item->name() == "Image_0" && overlaps) rows.push_back(item);
        }
        return rows;
    }

    // Flings the list towards its end, and lets it come to rest.
    void flingDown(int times) {
        for (int i = 0; i < times; ++i) game.drag({360, 400}, {360, 1000});
        game.wait(4);
    }

    void takeLife(Node* row) { game.tap(row->child("Button_1")->boxInWindow().centre()); }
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

struct SecondRow {
    int lives;
    bool toast;
};

void PrintTo(const SecondRow& row, std::ostream* out) {
    *out << row.lives << " lives";
}

class SecondRowTest : public TiLiLayerTest, public testing::WithParamInterface<SecondRow> {};

// The other row, tapped while the heart of the first is flying: lives that the claim filled say so,
// and lives still short of full get nothing from a row that has none left.
TEST_P(SecondRowTest, TappedWhileAHeartFliesItClaimsNothing) {
    visit(GetParam().lives, "12");
    const std::vector<Node*> rows = rowsInView();
    ASSERT_EQ(rows.size(), 2);
    takeLife(rows[0]);
    takeLife(rows[1]);
    EXPECT_EQ(key::life.get(), GetParam().lives + 1);
    EXPECT_EQ(savedText("_lifelist"), "2");
    EXPECT_EQ(std::ranges::count(texts(), "Your lives are full!"), GetParam().toast ? 1 : 0);
    game.wait(1);
    EXPECT_EQ(savedText("_lifelist"), "2");
    EXPECT_FALSE(LevelScene::rewarding);
}

INSTANTIATE_TEST_SUITE_P(Lives, SecondRowTest,
                         testing::Values(SecondRow{4, true}, SecondRow{3, false}),
                         [](const auto& info) { return format("%d", info.param.lives); });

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

// A save can hold millions of spare lives; the page has rows only in and next to its view, and
// builds them again as the list scrolls, so that the view is never empty.
TEST_F(TiLiLayerTest, AHugeHoardBuildsOnlyTheRowsNearTheView) {
    visit(4, std::string(5'000'000, '1'));
    EXPECT_EQ(textOf("header/count"), "5000000");
    EXPECT_LE(list().itemCount(), kRowsForAView);
    EXPECT_GE(rowsInView().size(), 4);

    const float top = list().container()->position().y;
    flingDown(3);
    EXPECT_GT(list().container()->position().y - top, kRowsForAView * 180);
    EXPECT_LE(list().itemCount(), kRowsForAView);
    const std::vector<Node*> shown = rowsInView();
    ASSERT_GE(shown.size(), 4);

    takeLife(shown[1]);
    EXPECT_EQ(key::life.get(), 5);
    EXPECT_EQ(savedText("_lifelist").size(), 4'999'999);
    game.wait(1);
    EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(TiLiLayerTest, TheLastRowCanBeScrolledToAndTaken) {
    visit(4, std::string(29, '1') + "2");
    flingDown(6);
    const std::vector<Node*> shown = rowsInView();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(list().itemCount(), kRowsForAView);
    takeLife(shown.back());
    EXPECT_EQ(savedText("_lifelist"), std::string(29, '1'));
}

}  // namespace
