/*
 * Exercises the map screen: turning its pages, its top bar, its daily allowances, rank mode and
 * the way rewards fly in. Most tests enter a bare map from a given save, act by touch or by moving
 * the clock, and read the result from the texts on screen and the saved values. The reward tests
 * set the static LevelScene::rewarding flag first, as the hand-off is what has to clear it.
 * Whether the map is free again is judged by a real tap on its settings button.
 */
#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/PropSystem.h"
#include "engine/core/Clock.h"
#include "tests/support/MapTest.h"

namespace {

class LevelSceneTest : public MapTest {
protected:
    // Slowly, so that it is no flick. Returns the page as it is before the finger lifts.
    int dragBy(float distance) {
        // A leftward drag starts near the right edge and a rightward one near the left, so a drag
        // of 420 stays inside the 720 wide window: 560 to 140, or 160 to 580.
        const Vec2 from{distance < 0 ? 560 : 160, 700};
        stage().touch(TouchEvent::Began, from);
        for (int step = 1; step <= 80; ++step) {
            stage().touch(TouchEvent::Moved, from + Vec2(distance * float(step) / 80, 0));
            game.wait(0.04);
        }
        // Read while the finger is still down, to show that the page turns during the drag and not
        // on release.
        const int page = map().IndexPage();
        stage().touch(TouchEvent::Ended, from + Vec2(distance, 0));
        game.wait(1);
        return page;
    }
    static float homePageX() { return drive::findShown("Panel_2")->boxInWindow().origin.x; }
    // Opens the settings popup and closes it again, so a true answer leaves the map as it was. Any
    // other popup, or none, counts as false.
    bool takesTaps() {
        game.tap(drive::findShown("settings")->position());
        game.wait(0.5);
        return dismissPopups() == std::vector<std::string>{"SetLayer"};
    }
};

TEST_F(LevelSceneTest, ADragPastHalfTheWindowTurnsOnePageUnderTheFinger) {
    enterBareMap(4);
    // 330 is short of half the window, 360, so the page springs back to x 0; 420 is past it.
    EXPECT_EQ(dragBy(-330), LevelScene::kHomePage);
    EXPECT_EQ(homePageX(), 0);
    EXPECT_EQ(dragBy(-420), LevelScene::kLivesPage);
    EXPECT_EQ(dragBy(-420), LevelScene::kPetPage);
    // There is no page after this one, so the same drag changes nothing, and home stays two widths
    // to the left, at -1440.
    EXPECT_EQ(dragBy(-420), LevelScene::kPetPage);
    EXPECT_EQ(homePageX(), -1440);

    game.drag({200, 700}, {480, 700});
    game.wait(1);
    EXPECT_EQ(map().IndexPage(), LevelScene::kLivesPage) << "a flick turns it too";
    game.tap("coins");
    EXPECT_EQ(dragBy(420), LevelScene::kStorePage);
    EXPECT_EQ(homePageX(), 720);
}

TEST_F(LevelSceneTest, OnlyComingHomeFromTheStoreOffersAVideo) {
    enterBareMap(11);
    // This run comes home from the lives page and then goes to the store; neither brings the
    // offer.
    for (const char* tab : {"lifebtn", "mapbtn", "shopbtn"}) game.tap(tab);
    EXPECT_THAT(dismissPopups(), IsEmpty());
    press("mapbtn");
    EXPECT_THAT(dismissPopups(), ElementsAre("WatchVideo"));

    key::mapVideosLeft.set(0);
    for (const char* tab : {"shopbtn", "mapbtn"}) game.tap(tab);
    EXPECT_THAT(dismissPopups(), IsEmpty());
}

TEST_F(LevelSceneTest, TheTopBarFollowsTheLivesAndSellsThemOnlyWhenSomeAreMissing) {
    enterBareMap(4);
    game.tap("lives");
    game.tap("lives");
    EXPECT_THAT(texts(), Contains("Full"));
    EXPECT_THAT(texts(), Contains("Your lives are full!").Times(1));

    key::life.set(2);
    game.wait(3);
    EXPECT_EQ(textOf("m_lifeLabel"), "2");
    // Three seconds into a ten minute wait the text is about 09:57; the prefix leaves room for a
    // few seconds either way.
    EXPECT_THAT(texts(), Contains(testing::StartsWith("09:5")));
    game.tap("lives");
    expectPopup("LifeLayer");

    LifeSystem::getInstance()->setTwoHour(2 * kHour);
    game.wait(3);
    EXPECT_FALSE(isShown("m_lifeLabel"));
    EXPECT_THAT(texts(), Contains(testing::StartsWith("01:59:5")));
}

TEST_F(LevelSceneTest, ANewDayRestartsTheAllowancesAndBringsTheComebackGift) {
    launchAt(30, {{"_comlevel", 999}, {"_usetoolnum", 3}, {"_freerewardindex", 4}});
    enterBareMap();
    key::mapVideosLeft.set(0);
    // Entering again on the same day must leave the saved counters and the used up videos alone.
    enterMap();
    EXPECT_THAT(dismissPopups(), Not(Contains("OffLineLayer")));
    EXPECT_EQ(saved("_comlevel"), 999);
    EXPECT_EQ(key::mapVideosLeft.get(), 0);

    wallClock::advance(12 * kSecondsPerHour);
    enterMap();
    EXPECT_EQ(dismissPopups().at(0), "OffLineLayer");
    // One sum stands for three resets, as none of the counters goes below zero.
    EXPECT_EQ(saved("_comlevel") + saved("_usetoolnum") + saved("_freerewardindex"), 0);
    EXPECT_EQ(key::petVideosLeft.get(), 3);
    EXPECT_EQ(key::mapVideosLeft.get(), 5);
}

TEST_F(LevelSceneTest, AnUpdateIsAskedForOnThreeDaysAndRewardedOnce) {
    launchAt(10);
    game.host().setAnswer("isUpDate", true);
    std::vector<long> asked;
    for (int halfDay = 0; halfDay < 7; ++halfDay) {
        enterMap();
        asked.push_back(std::ranges::count(dismissPopups(), "UpdateGift"));
        wallClock::advance(kSecondsPerDay / 2);
    }
    // Entries are half a day apart. The first falls on day one, the next two on day two, the next
    // two on day three and the last two on day four: it asks once a day, and no more after the
    // third.
    EXPECT_THAT(asked, ElementsAre(1, 1, 0, 1, 0, 0, 0));

    game.host().setAnswer("isUpDate", false);
    enterMap();
    EXPECT_THAT(texts(), Contains("30:00"));
    enterMap();
    // Still 1800 after the second entry; a reward paid twice would give 3600.
    EXPECT_EQ(key::unlimitedSeconds.get(), 1800);
}

TEST_F(LevelSceneTest, RankModeFollowsTheProgressAndKeepsItsListOfStages) {
    enterBareMap(2001, {{"_ranklevel", 7}});
    EXPECT_TRUE(key::rankMode.get());
    EXPECT_EQ(textOf("Button_play/level"), "Level 7");
    for (int i = 0; i < LevelScene::kRankStages; ++i) {
        // Entry i comes from the i-th hundred: entry 0 from stages 1 to 100, entry 1 from 101 to
        // 200.
        EXPECT_EQ((LevelScene::maxstage[i] - 1) / 100, i);
    }
    const std::string stages = key::rankStages.get();
    enterBareMap();
    EXPECT_EQ(key::rankStages.get(), stages);

    // Progress back at 2000 ends rank mode, which also resets its level and empties its list.
    DataManager::getInstance()->setMaxLv(kNormalMode, 2000);
    enterBareMap();
    EXPECT_FALSE(key::rankMode.get());
    EXPECT_EQ(saved("_ranklevel"), 1);
    EXPECT_EQ(key::rankStages.get(), "");
}

TEST_F(LevelSceneTest, HandOffsAddUpAndLeaveTheMapFree) {
    enterBareMap(4, {{"_money", 10}});
    LevelScene::rewarding = true;
    Reward{.tools = {2, 0, 0}, .coins = 100}.handToMap();
    Reward{.unlimitedSeconds = 5400, .coins = 20}.handToMap();
    game.wait(0.3);
    // This hand-off arrives while the first two are still on their way. All must add up: 10 + 100
    // + 20 + 3 = 133.
    Reward{.coins = 3}.handToMap();
    game.wait(0.1);
    EXPECT_THAT(texts(), Contains("x2").Times(1));
    EXPECT_THAT(texts(), Contains("1h").Times(1));
    EXPECT_THAT(texts(), Contains("10")) << "the counter waits for the first coin";
    game.back();
    EXPECT_FALSE(takesTaps());

    game.wait(4);
    EXPECT_EQ(saved("_money"), 133);
    EXPECT_THAT(texts(), Contains("133"));
    EXPECT_TRUE(takesTaps());

    LevelScene::rewarding = true;
    Reward{}.flyIn();
    game.wait(0.5);
    EXPECT_TRUE(takesTaps()) << "even an empty hand-off ends";
}

TEST_F(LevelSceneTest, CoinsArePaidExactlyOnceWheneverTheMapIsLeft) {
    enterBareMap(4);
    int paid = 0;
    // The moments cluster between 0.5 and 0.6 seconds and also cover leaving at once and long
    // afterwards.
    for (double leftAfter : {0.0, 0.3, 0.52, 0.56, 0.6, 1.0, 3.0}) {
        LevelScene::rewarding = true;
        Reward{.outTools = {1, 0, 0}, .coins = 250}.handToMap();
        game.wait(leftAfter);
        // The coins may be in the purse or still owed, but the sum must hold at each moment. The
        // total is raised within this check, so the one after re-entry already expects the new
        // amount, with nothing left owed.
        EXPECT_EQ(saved("_money") + key::owedCoins.get(), paid += 250) << "stored all the while";
        enterBareMap();
        EXPECT_EQ(saved("_money"), paid) << leftAfter;
        EXPECT_TRUE(takesTaps()) << leftAfter;
    }
}

TEST_F(LevelSceneTest, FirstBoostersComeOneGiftAtATime) {
    enterBareMap(30);
    std::vector<float> seconds;
    for (int i = 0; i < 5; ++i) seconds.push_back(map().unlockTool());
    // The fifth call has nothing left to give and so takes no time.
    EXPECT_THAT(seconds, ElementsAre(0.8f, 0.8f, 0.8f, 1.6f, 0));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PropSystem::getInstance()->booster(i), 3);
}

}  // namespace
