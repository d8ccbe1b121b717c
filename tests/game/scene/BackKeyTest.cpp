/*
 * Drives the map with the back key and checks which popup each press closes, what comes up next
 * and when the map itself is left. The tests set saved values and host answers before entering the
 * map, since these decide which popups queue up. They then compare the popups on screen with the
 * length of the UIManager list, which shows whether a key touched the queue or only a popup on top
 * of it.
 */
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/GlobalSchedule.h"
#include "tests/support/MapTest.h"

namespace {

class BackKeyTest : public MapTest {
protected:
    // The pages of the map are layers too.
    static std::vector<std::string> shownPopups() {
        std::vector<std::string> classes;
        for (const Node* child : map().children()) {
            // The tag sorts popups from pages, and the visibility check drops popups that are
            // hidden.
            if (child->tag() >= PopupTag::LevelStart && child->isVisible()) {
                classes.push_back(drive::className(*child));
            }
        }
        return classes;
    }
};

TEST_F(BackKeyTest, ARunOfKeysClosesTheQueueInOrderAndThenLeaves) {
    launchAt(36);
    GlobalSchedule::Dailyreset();
    key::comebackGiftTaken.set(false);
    key::life.set(1);
    SDKUtil::getInstance()->levelPlayed = true;
    game.host().setAnswer("isUpDate", true);
    enterMap();
    expectPopup("UpdateGift");

    game.back();
    game.wait(2);
    ASSERT_THAT(popups(), ElementsAre("UpdateGift")) << "it has to be answered";
    game.tap("Button_x");
    game.wait(0.5);
    ASSERT_THAT(popups(), ElementsAre("OffLineLayer"));

    // No wait between the key and the check: the next popup in the queue has to be up as soon as
    // the key has been handled.
    for (const char* next : {"WatchVideo", "TaskLayer", "PigBankLayer", "CountDownSale",
                             "LifeAddTwoLayer", "PlayLayer"}) {
        game.back();
        ASSERT_THAT(shownPopups(), ElementsAre(next));
    }
    game.back();
    game.tap("Button_play");
    EXPECT_THAT(shownPopups(), ElementsAre("PlayLayer")) << "the map takes taps again";

    // The first key closes the PlayLayer that the tap above opened; the others go to the map, and
    // the surplus ones must not start a second change of scene.
    for (int i = 0; i < 4; ++i) game.back();
    expectScene("StartScene");
    const Weak<Scene> title = stage().scene();
    game.wait(3);
    EXPECT_EQ(stage().scene(), title.get()) << "it is left only once";
}

TEST_F(BackKeyTest, APopupOverAQueuedOneClosesFirstAndLeavesTheQueueAlone) {
    launchAt(12);
    key::freeOutToolsGiven.set(true);
    enterBareMap();
    game.tap("Button_play");
    const auto askForBooster = [this] {
        game.wait(1);
        game.tap("Button_tool1");
        expectPopup("PropLayer");
    };
    askForBooster();
    game.back();
    EXPECT_THAT(shownPopups(), ElementsAre("PlayLayer"));
    // The one entry is the PlayLayer, still queued; the booster popup on top of it is not counted.
    EXPECT_EQ(UIManager::getInstance()->GetListSize(), 1);

    askForBooster();
    game.wait(1);
    game.tap("Button_1");
    expectPopup("ShopLayer2");
    game.back();
    EXPECT_EQ(popups().front(), "ShopLayer2") << "it stands in for the booster popup";
    EXPECT_EQ(UIManager::getInstance()->GetListSize(), 1);
}

TEST_F(BackKeyTest, TheDailyRewardAndTheGreetingCannotBeSkipped) {
    launchAt(6);
    game.showMap();
    game.back();
    game.wait(2);
    game.back();
    game.wait(2);
    // Both are still there to be dismissed, in their order, so neither key has closed one.
    EXPECT_THAT(dismissPopups(), ElementsAre("DailyLayer", "PlayLayer"));
}

// Keys pressed faster than the popups can close: each closes one, and none is lost or left hidden.
class BackKeyRunTest : public BackKeyTest, public testing::WithParamInterface<double> {};

TEST_P(BackKeyRunTest, EachKeyOfAQuickRunClosesOnePopupAndTheNextIsShown) {
    const double gap = GetParam();
    launchAt(36);
    GlobalSchedule::Dailyreset();
    key::life.set(1);
    SDKUtil::getInstance()->levelPlayed = true;
    enterMap();
    ASSERT_EQ(UIManager::getInstance()->GetListSize(), 6);
    // Of six queued popups, two keys leave four with PigBankLayer in front, and three more leave
    // only PlayLayer.
    for (const auto& [keys, next] : {std::pair{2, "PigBankLayer"}, {3, "PlayLayer"}}) {
        for (int i = 0; i < keys; ++i) {
            game.back();
            game.wait(gap);
        }
        // The checks come after the closing has had time to finish, so a popup left hidden by a
        // quick run shows up as a missing name.
        game.wait(2);
        EXPECT_THAT(shownPopups(), ElementsAre(next)) << gap;
    }
    EXPECT_EQ(UIManager::getInstance()->GetListSize(), 1);
    game.back();
    game.wait(2);
    EXPECT_THAT(shownPopups(), IsEmpty());
    game.tap("Button_play");
    EXPECT_THAT(shownPopups(), ElementsAre("PlayLayer")) << "the map takes taps again";
}

INSTANTIATE_TEST_SUITE_P(Gaps, BackKeyRunTest, testing::Values(0.0, 0.1, 0.45));

}  // namespace
