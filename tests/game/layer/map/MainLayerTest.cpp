/*
 * Tests the home page of the map: which buttons it shows at which progress, what they open, how
 * timed offers and the event follow the clock, and how the layout adapts to other screens.
 * Progress is written to the save data and the map is then entered again, because the page is
 * built from that data. Time passes in two ways, by jumps of the wall clock and by running frames,
 * and checks on timers usually need both. The parameterised part repeats the layout checks for
 * several screen widths.
 */
#include <ranges>

#include "Classes/layer/map/MainLayer.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Global.h"
#include "engine/core/Clock.h"
#include "tests/support/MapTest.h"

namespace {

class MainLayerTest : public MapTest {
protected:
    // The driver's day is 15 June 2026, and an event ends on the day before its end date.
    static void runEventUntil(const char* endDate) { key::eventEndDate.set(endDate); }

    // The shown buttons under a column's chest, from the top. They must leave no gap.
    static std::vector<std::string> column(std::string_view name) {
        std::vector<std::string> names;
        const auto& buttons = drive::findShown(name)->children();
        // Shown buttons stand 136 apart from 935 downwards, so three of them are expected near
        // 935, 799 and 663. Hidden ones are skipped without lowering y, which is how a gap is
        // noticed.
        float y = 935;
        // The first child is the chest itself, not one of the buttons under it.
        for (const Node* button : buttons | std::views::drop(1)) {
            if (!button->isVisible()) continue;
            EXPECT_NEAR(button->position().y, y, 10) << button->name();
            y -= 136;
            names.push_back(button->name().substr(std::string_view("Button_").size()));
        }
        return names;
    }
};

TEST_F(MainLayerTest, TheBackdropChangesWithTheArea) {
    launchAt(1);
    // Pairs of level and picture number, chosen on both sides of a change: 20 and 21, 150 and 151,
    // 300 and 301. After picture 6 the row begins again at 1.
    const int pictures[][2] = {{20, 1},  {21, 2},  {100, 5}, {150, 6}, {151, 1},
                               {300, 3}, {301, 4}, {401, 5}, {2001, 3}};
    for (const auto& [level, picture] : pictures) {
        DataManager::getInstance()->setMaxLv(kNormalMode, level);
        game.showMap();
        Node* layout = LevelScene::homePage()->children().front();
        EXPECT_EQ(layout->child<ImageView>("background")->pictureName(),
                  format("level/bg%d.png", picture))
            << level;
    }
}

TEST_F(MainLayerTest, ButtonsArriveWithProgressAndCloseRanksWhenUsedUp) {
    enterBareMap(5);
    EXPECT_THAT(column("node_left"), IsEmpty());
    EXPECT_THAT(column("node_right"), IsEmpty());

    DataManager::getInstance()->setMaxLv(kNormalMode, 60);
    enterBareMap();
    EXPECT_THAT(column("node_left"), ElementsAre("saving", "video", "daily", "ls"));
    EXPECT_THAT(column("node_right"), ElementsAre("task", "pay", "pay2", "hard"));

    // One code comes twice, which must do no harm, and one belongs to a button that is in neither
    // column. The daily button stays and loses only its dot, while the video and the timed offer
    // disappear and the rest move up.
    for (int code : {HomeButton::FreeVideo, HomeButton::FreeVideo, HomeButton::LikePage,
                     HomeButton::Daily, HomeButton::TimedOffer}) {
        LevelScene::homePage()->cleanBtn(code);
    }
    EXPECT_THAT(column("node_left"), ElementsAre("saving", "daily", "ls"));
    EXPECT_THAT(column("node_right"), ElementsAre("task", "pay2", "hard"));
    EXPECT_FALSE(isShown("daily_hongdian"));
}

TEST_F(MainLayerTest, EveryButtonOpensItsPopupUnlessTheMapIsBusy) {
    launchAt(60, {{"_boxoflevel", 6}});
    runEventUntil("20260630");
    enterBareMap();
    const char* opens[][2] = {
        {"Button_play", "PlayLayer"},       {"Button_daily", "DailyLayer"},
        {"Button_video", "WatchVideo"},     {"Button_saving", "PigBankLayer"},
        {"Button_ls", "LianShengLyaer"},    {"Button_freereward", "FreeRewardLayer"},
        {"Button_task", "TaskLayer"},       {"Button_pay", "CountDownSale"},
        {"Button_pay2", "SaleLayer"},       {"Button_star", "StarChestLayer"},
        {"Button_level", "LevelChestLayer"}};
    for (const auto& [button, popup] : opens) {
        // A fresh map for each button, since the popup of the previous one is still open.
        enterBareMap();
        // The flag means that a reward is being shown; taps must do nothing until it is cleared.
        LevelScene::rewarding = true;
        game.tap(button);
        EXPECT_THAT(popups(), Not(Contains(popup)));
        LevelScene::rewarding = false;
        game.tap(button);
        EXPECT_THAT(popups(), Contains(popup));
    }
}

TEST_F(MainLayerTest, OneChestIsOfferedAtATimeAndTheTasksDotShowsAnUnclaimedQuest) {
    enterBareMap(35, {{"_boxoflevel", 1}, {"_comlevel", 999}, {"_usetoolnum", 4}});
    EXPECT_FALSE(isShown("sp_task_hongdian"));
    // A quest count of 999 raised no dot above, so the dot that appears now belongs to the tool
    // quest.
    DataManager::getInstance()->setUseTool(5);
    game.wait(1);
    EXPECT_TRUE(isShown("sp_task_hongdian"));

    // One chest has been taken, so the second is on offer, and at level 35 it can be opened at
    // once.
    EXPECT_EQ(LevelScene::chestnumoflevel, 2);
    game.tap("Button_level");
    expectPopup("ChestOpenLayer");
    EXPECT_EQ(LevelScene::chest_type, kLevelChest);

    DataManager::getInstance()->setBoxChest(kLevelChest, 3);
    enterBareMap();
    // The next chest needs level 40, which is not reached yet, so the button names its goal.
    EXPECT_EQ(textOf("Button_level/text"), "Level 40");
}

TEST_F(MainLayerTest, OffersRunOutInRealTimeAndFollowOneAnother) {
    enterBareMap(9);
    EXPECT_FALSE(isShown("node_right/Button_pay"));

    DataManager::getInstance()->setMaxLv(kNormalMode, 25);
    game.showMap();
    EXPECT_EQ(textOf("Button_pay/time"), "15:00");
    // 890 of the 900 seconds pass while the map is not watching. The frames that follow use up
    // nearly all of the remaining ten.
    wallClock::advance(890);
    enterBareMap();
    game.wait(7);
    EXPECT_THAT(textOf("Button_pay/time"), testing::AnyOf("00:01", "00:02"));
    game.wait(4);
    EXPECT_FALSE(isShown("node_right/Button_pay"));
    // -1 stands for no offer running. The next one starts only after a pause, which the jump below
    // covers.
    EXPECT_EQ(LevelScene::sale_index, -1);

    wallClock::advance(2700);
    game.showMap();
    EXPECT_EQ(textOf("Button_pay/time"), "60:00");

    DataManager::getInstance()->setMaxLv(kNormalMode, 30);
    enterBareMap();
    EXPECT_EQ(LevelScene::sale_index, 1);
    // Once bought, this offer is passed over and the following one takes its place.
    key::noAdOfferBought.set(true);
    LevelScene::homePage()->initTime();
    EXPECT_EQ(LevelScene::sale_index, 2);
    game.wait(1);
    EXPECT_EQ(textOf("Button_pay/time"), "30:00");
}

TEST_F(MainLayerTest, MidnightBeginsANewCycleAndThenEndsTheEvent) {
    launchAt(20);
    runEventUntil("20260619");
    enterMap();
    EXPECT_EQ(dismissPopups().at(0), "ChristmasLayer");
    // The clock starts near noon on 15 June, so almost a day and a half is left until the midnight
    // that begins the 17th. A cycle of the event therefore covers two calendar days.
    EXPECT_EQ(textOf("Button_christmas/Text_time"), "1d11h");
    // A reference into the live data: the assignments below change what the game itself reads, and
    // the checks see what the game writes.
    ChristmasSaveData& event = *DataManager::getInstance()->GetChristamasData();
    event = {.targetNum = 7, .getNum = 2};
    DataManager::getInstance()->getFreeReward() = 3;

    // The jump alone changes nothing on screen. Running for a little over a second lets the open
    // map notice it, and the popups it opened are closed and returned.
    const auto pass = [this](int seconds) {
        wallClock::advance(seconds);
        game.wait(1.1);
        return dismissPopups();
    };
    EXPECT_THAT(pass(kSecondsPerDay), IsEmpty());
    EXPECT_EQ(textOf("Button_christmas/Text_time"), "11h59m");
    // The first box takes 5 of the 7 bells, so 2 of the 15 for the second box are shown.
    EXPECT_THAT(texts(), Contains("2/15"));
    EXPECT_EQ(saved("_freerewardindex"), 0);

    // The 17th begins a new cycle with an empty first box. Two days later, on the 19th, the event
    // is over and its bells are cleared.
    EXPECT_THAT(pass(kSecondsPerDay), ElementsAre("ChristmasLayer"));
    EXPECT_THAT(texts(), Contains("0/5"));

    event.targetNum = 3;
    EXPECT_THAT(pass(2 * kSecondsPerDay), IsEmpty());
    EXPECT_FALSE(isShown("Button_christmas"));
    EXPECT_THAT(column("node_left"), ElementsAre("video", "daily"));
    EXPECT_EQ(event.targetNum, 0);
}

TEST_F(MainLayerTest, TheEventWaitsForLevelNineAndOpensWhenABellFillsABox) {
    launchAt(8);
    runEventUntil("20260619");
    enterBareMap();
    game.wait(2);
    EXPECT_FALSE(isShown("Button_christmas"));

    DataManager::getInstance()->setMaxLv(kNormalMode, 9);
    enterBareMap();
    for (int bells : {4, 5, 6}) {
        *DataManager::getInstance()->GetChristamasData() = {.targetNum = bells, .getNum = 1};
        // Announces one bell as new, so the counter starts one lower and counts up in view.
        Global::getInstance()->christmasNewBell = 1;
        LevelScene::playNext = true;
        game.showMap();
        EXPECT_THAT(texts(), Contains(format("%d/5", bells - 1)));
        game.wait(4);
        // The comparison gives 0 or 1 and so stands for the number of popups expected: one for the
        // bell that fills the box, none at 4 or 6. With 6 bells the counter stays at 5/5.
        EXPECT_EQ(std::ranges::count(dismissPopups(), "ChristmasLayer"), bells == 5) << bells;
        EXPECT_THAT(texts(), Contains(format("%d/5", std::min(bells, 5))));
    }
}

class HomeShapeTest : public MapTest, public testing::WithParamInterface<float> {
protected:
    // The size has to be known before the game is launched, so it goes to the base class here.
    // Only the width varies.
    HomeShapeTest() : MapTest({.screen = {GetParam(), 1280}}) {}
};

TEST_P(HomeShapeTest, EveryButtonFitsAboveABannerAndRewardsFindThePlayButton) {
    launchAt(60);
    key::eventEndDate.set("20260630");
    // Both answers must be set before the map is entered, since the layout makes room for the icon
    // ad and the banner.
    game.host().setAnswer("hasIconAd", true);
    game.host().setAnswer("showBanner", 160);
    enterBareMap();

    const Rect tabBar = drive::findShown("sp_xiaban")->boxInWindow();
    std::vector<Node*> buttons;
    LevelScene::homePage()->visitFrontToBack([&](Node& node) {
        if (dynamic_cast<Button*>(&node)) buttons.push_back(&node);
    });
    // Guards the loop below, which would pass on an empty or incomplete list.
    ASSERT_EQ(buttons.size(), 14);
    for (const Node* button : buttons) {
        const Rect box = button->boxInWindow();
        EXPECT_GE(box.origin.x, 0) << button->name();
        EXPECT_LE(box.origin.x + box.size.width, windowSize().width) << button->name();
        // A button's box may reach up to 12 units into the tab bar.
        EXPECT_GE(box.origin.y + 12, tabBar.origin.y + tabBar.size.height) << button->name();
    }
    // The position may lie exactly on the upper edge of the button, so the point tested is one
    // unit lower.
    const Vec2 justBelow = LevelScene::homePage()->getPlayPose() - Vec2(0, 1);
    EXPECT_TRUE(MainLayer::paly_btn->boxInWindow().contains(justBelow));
}

// The fox of the backdrop keeps its place over the play button, which a banner pushes up.
TEST_P(HomeShapeTest, TheBackdropRisesWithThePlayButtonOverABanner) {
    launchAt(64);
    // Measures from the bottom of the button to the bottom of the picture. The value stays equal
    // only if a banner lifts both by the same amount.
    const auto backdropOverButton = [this](int banner) {
        game.host().setAnswer("showBanner", banner);
        enterBareMap();
        Node* layout = LevelScene::homePage()->children().front();
        return layout->child("background")->boxInWindow().origin.y -
               MainLayer::paly_btn->boxInWindow().origin.y;
    };
    const float bare = backdropOverButton(0);
    EXPECT_FLOAT_EQ(backdropOverButton(160), bare);
}

// Each layout test runs once per width, with the height fixed at 1280: a narrow, a middle and a
// wide screen.
INSTANTIATE_TEST_SUITE_P(Widths, HomeShapeTest, testing::Values(549, 720, 960));

}  // namespace
