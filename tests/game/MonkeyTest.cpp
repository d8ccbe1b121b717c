// The monkey has to notice what it is there to find.
#include "tools/drive/Monkey.h"

#include "Classes/layer/store/ShopLayer2.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "engine/core/Scheduler.h"
#include "tests/support/MapTest.h"
#include "tools/drive/Board.h"
#include "tools/drive/Screen.h"

namespace {

class MonkeyTest : public MapTest {
protected:
    drive::Monkey::Report play(double seconds) { return drive::Monkey(game, 1).play(seconds); }
};

TEST_F(MonkeyTest, AMapThatStaysBusyIsStuck) {
    enterBareMap(3);
    // On every map, since a surprise from the host may bring a fresh one.
    const auto planted = engine::scheduler().every(0, [](float) {
        if (drive::sceneClass() == "LevelScene") LevelScene::rewarding = true;
    });
    game.frame();
    EXPECT_TRUE(play(400).stuck);
    planted->end();
}

TEST_F(MonkeyTest, ALevelUnderACoverThatStaysIsStuck) {
    launchAt(5);
    drive::openLevel(game, 5);
    stage().scene()->add(MyUtils::touchCover(), 10'000);
    EXPECT_TRUE(play(400).stuck);
}

// The search begins on a shop that takes no touch for its first minute. From then on its close
// button works, but not while the free video's loading covers the screen, which here lasts as it
// does when the host is slow to answer.
TEST_F(MonkeyTest, ACoinShopThatCanBeClosedIsNoDeadEnd) {
    constexpr float kDeafSeconds = 68;  // outlasts any calm before a search, but not a search
    constexpr float kLoadingSeconds = 2;
    launchAt(5);
    drive::openLevel(game, 5);
    auto* shop = openPopup(liveScene(), ShopLayer2::create(), PopupTag::CoinShop);
    removeAfter(kDeafSeconds, shop->add(MyUtils::touchCover(), 10'000));
    MyUtils::onTap(dynamic_cast<Button*>(drive::findShown("freead/Button_free")), [] {
        removeAfter(kLoadingSeconds, stage().scene()->add(MyUtils::touchCover(), 10'000));
    });
    EXPECT_FALSE(play(400).stuck);
}

TEST_F(MonkeyTest, ACountOutOfRangeIsNamed) {
    enterBareMap(3);
    key::mapVideosLeft.set(-1);
    EXPECT_THAT(play(10).outOfRange, ElementsAre("Map_Video_Num = -1"));
}

}  // namespace
