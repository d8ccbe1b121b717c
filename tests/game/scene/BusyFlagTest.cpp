#include "Classes/layer/flow/PropLayer.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/FlowTest.h"

namespace {

// A show that holds the game busy, started by real touches and cut short in one of the ways that
// players and hosts cut shows short; afterwards the screen must answer again.
struct CutShort {
    const char* name;
    void (*play)(class BusyFlagTest&);
};

void PrintTo(const CutShort& cut, std::ostream* out) {
    *out << cut.name;
}

// The button that each screen is asked to answer once the show is over, and the screen or popup
// that answers. A board answers by taking a move.
struct Answer {
    const char* scene;
    const char* button;
    const char* answer;
};
constexpr Answer kAnswers[] = {{"Hard", "Button_x", "LevelScene"},
                               {"LevelScene", "settings", "SetLayer"}};

class BusyFlagTest : public FlowTest, public testing::WithParamInterface<CutShort> {
public:
    // On the map, with the hard track, the event and the booster guide still to come.
    void enterMapAt(int level, SaveFields save = {}) {
        launchAt(level, std::move(save));
        for (const key::Flag& seen :
             {key::levelChestGuideShown, key::starChestGuideShown, key::petIntroShown,
              key::hardIntroShown, key::comebackGiftTaken}) {
            seen.set(true);
        }
        key::eventEndDate.set("20260701");
        game.showMap();
        game.wait(1.1);
        dismissPopups();
        key::outToolGuideShown.set(false);
        *DataManager::getInstance()->GetChristamasData() = {0, 1};  // its first gift is taken
    }
    void claimFirstPrize() {
        auto* list = drive::findShown<ListView>();
        list->jumpToItem(0);
        game.tap(list->item(0)->child("Button_nol")->boxInWindow().centre());
    }
    void expectScreenAnswers() {
        game.wait(6);
        EXPECT_FALSE(LevelScene::rewarding) << "on " << scene();
        const std::string shown = scene();
        if (shown == "GameScene") {
            EXPECT_TRUE(drive::settle(game));
            return;
        }
        const auto* answer = std::ranges::find(kAnswers, shown, &Answer::scene);
        ASSERT_NE(answer, std::end(kAnswers)) << shown;
        game.tap(answer->button);
        const std::string expected = answer->answer;
        EXPECT_TRUE(game.waitUntil(
            [&] { return scene() == expected || std::ranges::count(popups(), expected) > 0; }, 5))
            << answer->button << " on " << shown;
    }

    // For the table's rows.
    using FlowTest::enterHardTrack;
    using FlowTest::enterLevel;
    using FlowTest::show;
    using GameTest::dismissPopups;
    using GameTest::expectNewScene;
    using GameTest::game;
};

const CutShort kCutShort[] = {
    // While the map fades out, the event button still opens its popup, and its start button the
    // level's popup, whose booster guide holds the map busy every frame until the very last.
    {"TheMapLeavesWhileTheLevelPopupsGuideShows",
     [](BusyFlagTest& t) {
         t.enterMapAt(99);
         t.game.tap("Button_hard");
         t.game.tap("Button_christmas");
         t.game.wait(0.3);
         t.game.tap("Button_start");
         t.expectNewScene("Hard");
     }},
    {"TheHardTrackIsReplacedWhileAPrizeFlies",
     [](BusyFlagTest& t) {
         t.enterMapAt(99, {{"_hardlevel", 2}});
         t.enterHardTrack();
         t.claimFirstPrize();
         ASSERT_TRUE(LevelScene::rewarding);
         t.game.showMap();
         t.game.wait(1.1);
         t.dismissPopups();
     }},
    {"ThePlayerIsAwayWhileAPrizeFlies",
     [](BusyFlagTest& t) {
         t.enterMapAt(99, {{"_hardlevel", 2}});
         t.enterHardTrack();
         t.claimFirstPrize();
         ASSERT_TRUE(LevelScene::rewarding);
         t.game.away(30);
     }},
    {"APackIsPaidForWhileItsPopupCloses",
     [](BusyFlagTest& t) {
         t.enterLevel(30);
         t.show<PropLayer>()->setTools(1);
         t.game.wait(1);
         t.game.tap("Button_3");
         t.game.tap("Button_2");
         t.game.answerPurchase(1, PurchaseItem::HammerPack);
         t.game.answerPurchase(1, PurchaseItem::HammerPack);
     }},
    {"APackPurchaseFailsAndIsAnsweredAgainLate",
     [](BusyFlagTest& t) {
         t.enterLevel(30);
         t.show<PropLayer>()->setTools(1);
         t.game.wait(1);
         t.game.tap("Button_3");
         t.game.answerPurchase(0, PurchaseItem::HammerPack);
         t.game.wait(1);
         t.game.answerPurchase(1, PurchaseItem::HammerPack);
     }},
};

TEST_P(BusyFlagTest, TheScreenAnswersOnceTheShowIsCutShort) {
    GetParam().play(*this);
    expectScreenAnswers();
}

INSTANTIATE_TEST_SUITE_P(, BusyFlagTest, testing::ValuesIn(kCutShort),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
