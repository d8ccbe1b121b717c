/*
 * Plays through the page of the pet fox: feeding it carrots, watching videos for more, the guide
 * on the first visit and the shop for costumes. The fixture prepares the save, enters the map and
 * opens the page, and the tests then compare the save, the texts and the costume on the skeleton.
 * Feeding and buying store their result at the tap, while counters and animations catch up later,
 * so many tests check both before and after a wait.
 */
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "engine/anim/Skeleton.h"
#include "tests/support/MapTest.h"

namespace {

class PetTest : public MapTest {
protected:
    void visitPet(SaveFields save = {}, int videosLeft = 0) {
        launchAt(26, std::move(save));
        // Set before the map is entered, so the page opens with this number.
        key::petVideosLeft.set(videosLeft);
        enterBareMap();
        game.tap("petbtn");
        game.wait(1.2);
        // Drops what was logged on the way here; later checks see only calls caused by the test
        // itself.
        game.host().forgetCalls();
    }
    void openShop(SaveFields save = {}, int videosLeft = 0) {
        visitPet(std::move(save), videosLeft);
        press("Button_hat");
    }
    static std::string hatOnFox() {
        // Casting to a reference throws if the node is not a skeleton, so a wrong node cannot pass
        // as an empty name.
        return dynamic_cast<Skeleton&>(*drive::findShown("pet")).attachment("hat");
    }
    bool hasSavedHat(int costume) const {
        // The saved text has one character per costume, and 1 means owned. The search starts at
        // the costume's place, so it finds that very index only if the mark is there; a later mark
        // or a text that is too short gives false.
        return savedText("_hatlist").find('1', costume) == static_cast<std::size_t>(costume);
    }
};

TEST_F(PetTest, ThePageIsLockedAtLevel25) {
    // Carrots are in stock, so it is the level that keeps the page and its dot away. The other
    // tests use 26.
    enterBareMap(25, {{"_lobo", 3}});
    game.tap("petbtn");
    game.wait(1.5);
    EXPECT_FALSE(isShown("Button_luobo"));
    EXPECT_FALSE(isShown("sp_level_hongdian"));
}

TEST_F(PetTest, ALevelsGiftIsStoredAtTheTapAndShownAfterwards) {
    visitPet({{"_lobo", 1}, {"_maxintimacy", 9}, {"_money", 7}});
    EXPECT_TRUE(isShown("sp_level_hongdian"));
    // The tenth carrot reaches level 1. Its gift of 200 coins, a life and costume 10 must be in
    // the save before any time passes.
    game.tap("Button_luobo");
    EXPECT_EQ(saved("_lobo"), 0);
    EXPECT_EQ(saved("_money"), 207);
    EXPECT_EQ(savedText("_lifelist"), "1");
    EXPECT_TRUE(hasSavedHat(10));
    EXPECT_EQ(textOf("haogan/Text_1"), "1");
    EXPECT_EQ(textOf("haogandu/Text_2"), "0/10");

    game.wait(2);
    EXPECT_THAT(texts(), Contains("7")) << "the counter waits for the coins to land";
    // The page stays busy as long as the gift is being shown.
    EXPECT_TRUE(LevelScene::rewarding);
    game.wait(2);
    EXPECT_THAT(texts(), Contains("207"));
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(saved("_money"), 207);
    EXPECT_EQ(hatOnFox(), "1_0");
    EXPECT_EQ(saved("_usehat"), 10);
    EXPECT_TRUE(isShown("baoxiang"));
    EXPECT_FALSE(isShown("sp_level_hongdian"));
}

TEST_F(PetTest, AMealPaysForTheLevelItEndsOn) {
    visitPet();
    // Each row starts where the last one ended. After 20 and 19 carrots the total is 39, and 35
    // more make 74. That passes two levels, at 40 and at 60, yet only the gift of the one reached
    // is paid, and 14 of the next 30 remain. With 300 the last level is full, and further carrots
    // bring nothing.
    const struct {
        int carrots, coins, lives, boosters;
        const char* meter;
    } meals[] = {{20, 250, 1, 1, "0/20"},
                 {19, 0, 0, 0, "19/20"},
                 {35, 350, 3, 3, "14/30"},
                 {226, 650, 5, 0, "50/50"},
                 {40, 0, 0, 0, "50/50"}};
    DataManager* data = DataManager::getInstance();
    for (const auto& meal : meals) {
        SCOPED_TRACE(meal.carrots);
        const int coins = saved("_money"), lives = data->getMaxLifeList();
        // A count below nought is treated as none, so the difference shows what the meal really
        // gave.
        const int boosters = std::max(PropSystem::getInstance()->outTool1, 0);
        data->setLoBo(1, meal.carrots);
        game.tap("Button_luobo");
        game.wait(4);
        EXPECT_EQ(saved("_money") - coins, meal.coins);
        EXPECT_EQ(data->getMaxLifeList() - lives, meal.lives);
        EXPECT_EQ(PropSystem::getInstance()->outTool1 - boosters, meal.boosters);
        EXPECT_EQ(textOf("haogandu/Text_2"), meal.meter);
    }
    // Carrots eaten at the full meter are still added: 20, 19, 35, 226 and 40 make 340.
    EXPECT_EQ(saved("_maxintimacy"), 340);
    EXPECT_TRUE(hasSavedHat(15));
    EXPECT_FALSE(isShown("baoxiang"));
}

TEST_F(PetTest, AWatchedVideoIsOneCarrotUntilTheDaysVideosAreSpent) {
    visitPet({}, 1);
    game.host().setAnswer("hasVideo", false);
    game.tap("Button_luobo");
    EXPECT_THAT(texts(), Contains("ADs is loading......"));

    game.host().setAnswer("hasVideo", true);
    game.tap("Button_luobo");
    // A video broken off gives no carrot and does not use up the day's allowance.
    game.answerVideo(0);
    EXPECT_EQ(key::petVideosLeft.get(), 1);

    game.tap("Button_luobo");
    game.answerVideo(1);
    // The same video reports its end twice, and only the first report may count.
    game.answerVideo(1);
    EXPECT_EQ(saved("_lobo"), 1);
    game.wait(2);
    EXPECT_EQ(saved("_maxintimacy"), 1);
    EXPECT_FALSE(isShown("Button_luobo/btn_free"));
    game.tap("Button_luobo");
    EXPECT_THAT(texts(), Contains("Your pet food is empty!"));
}

TEST_F(PetTest, TheGuideTakesTwoTapsAndLetsThroughOnlyWhatItPointsAt) {
    enterBareMap(26, {{"_lobo", 2}});
    map().openpet();
    press("petbtn");
    EXPECT_TRUE(key::petGuideShown.get());
    // This tap moves the guide to its second step. It lands on the feeding button, but both
    // carrots must remain.
    game.tap("Button_luobo");
    EXPECT_EQ(saved("_lobo"), 2);
    EXPECT_THAT(texts(), Contains("Now, you can dress up your pet."));
    game.tap("Button_hat");
    EXPECT_THAT(popups(), ElementsAre("HatLayer"));
    EXPECT_FALSE(isShown("grade_clip_style"));
}

TEST_F(PetTest, AGuideLeftOnItsPageTakesNoTapsFromTheOthers) {
    enterBareMap(26);
    map().openpet();
    // Leaves the page with its guide still open and then uses the map. The play button has to
    // work, so the guide may not catch taps meant for another page.
    for (const char* button : {"petbtn", "mapbtn", "Button_play"}) {
        press(button);
    }
    EXPECT_THAT(dismissPopups(), ElementsAre("PlayLayer"));
    press("petbtn");
    EXPECT_THAT(texts(), Contains(testing::StartsWith("The intimacy is 0.")));
}

TEST_F(PetTest, ACostumeIsBoughtOnlyWithEnoughCoins) {
    openShop({{"_money", 1000}});
    // These controls are part of the layout but must stay hidden.
    for (const char* unused : {"bg/Button_3", "bg/Button_4", "Button_photo"}) {
        EXPECT_FALSE(isShown(unused)) << unused;
    }
    game.tap("bg/Button_2");
    game.tap("hat_11/Button_get");
    EXPECT_EQ(saved("_money"), 0);
    EXPECT_EQ(saved("_usehat"), 11);
    EXPECT_EQ(hatOnFox(), "1_1");
    EXPECT_THAT(hostCalls(), Contains("UMUserAgent(bonus, scarf2_coin_buy)"));
    EXPECT_FALSE(isShown("hat_11/Button_get"));

    // Too little for costume 12: the coin shop opens over the costumes and nothing is handed over.
    PropSystem::getInstance()->money = 1199;
    game.tap("hat_12/Button_get");
    EXPECT_THAT(popups(), ElementsAre("ShopLayer2", "HatLayer"));
    EXPECT_FALSE(hasSavedHat(12));
}

TEST_F(PetTest, TheTickFollowsOwnedCostumesAndAPreviewEndsWithTheShop) {
    launchAt(26);
    for (int costume : {1, 2}) DataManager::getInstance()->setHat(costume, 1);
    DataManager::getInstance()->setUseHat(1);
    enterBareMap();
    press("petbtn");
    // Remembered before the shop opens, because the tab bar must be back in its place once the
    // shop has closed.
    const Vec2 tabBar = map().child("sp_xiaban")->position();
    press("Button_hat");

    // Costume 2 is owned, so the tap puts it on for good and moves the tick. Costume 3 is not, so
    // the fox wears it only until the shop closes and then returns to 2.
    game.tap("hat_2");
    game.tap("hat_3");
    EXPECT_EQ(hatOnFox(), "0_3");
    EXPECT_FALSE(isShown("hat_1/tips"));
    EXPECT_TRUE(isShown("hat_2/tips"));

    game.tap("Button_x");
    game.wait(0.5);
    EXPECT_EQ(hatOnFox(), "0_2");
    EXPECT_EQ(saved("_usehat"), 2);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_NEAR(map().child("sp_xiaban")->position().y, tabBar.y, 0.01);
}

// With no pet-food videos left, the costume's video still feeds a carrot, and counts them below
// nought; the page shows none left.
TEST_F(PetTest, ACostumesVideoAlsoFeedsTheFoxAndIsNotGrantedAgain) {
    openShop();
    // Costume 5 is reached by turning the page, and the arrow disappears when there is no further
    // page.
    game.tap("jiantouyou");
    EXPECT_FALSE(isShown("jiantouyou"));
    game.tap("hat_5/Button_get");
    game.answerVideo(0);
    EXPECT_FALSE(hasSavedHat(5));

    game.tap("hat_5/Button_get");
    game.answerVideo(1);
    game.wait(2);
    // The second report comes after the costume was granted. It may neither log the bonus again
    // nor feed another carrot.
    game.answerVideo(1);
    game.wait(2);
    EXPECT_EQ(hatOnFox(), "0_5");
    EXPECT_TRUE(hasSavedHat(5));
    EXPECT_EQ(saved("_maxintimacy"), 1);
    EXPECT_EQ(key::petVideosLeft.get(), -1);
    EXPECT_THAT(hostCalls(), Contains("UMUserAgent(bonus, hat6_ad_get)").Times(1));

    game.tap("Button_x");
    game.wait(1.5);
    EXPECT_FALSE(isShown("Button_luobo/btn_free"));
    // The count stands at -1 here. It has to be read as no videos left, and the tap must not lower
    // it further.
    game.tap("Button_luobo");
    EXPECT_THAT(texts(), Contains("Your pet food is empty!"));
    EXPECT_EQ(key::petVideosLeft.get(), -1);
}

}  // namespace
