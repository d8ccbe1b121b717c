/*
 * Popups that give lives are opened over the map with chosen lives and coins, and the tests tap
 * their offers and read what was stored. Lives in key::life stop at five, and a life beyond that
 * is kept as a "1" in "_lifelist". Rewards are checked right after the purchase or the video,
 * before the wait in which the popup goes away.
 */
#include "Classes/layer/flow/LifeAddTwoLayer.h"
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/GameTest.h"

namespace {

class LifeLayerTest : public GameTest {
protected:
    // The map brings up its own PlayLayer first, which has to be closed before the popup under
    // test can stand alone. Lives are set after that and before the popup is created.
    template <class P = LifeLayer>
    void open(int lives, int coins = 0) {
        launchWith({{"_money", coins}});
        game.showMap();
        expectPopup("PlayLayer");
        game.back();
        key::life.set(lives);
        openPopup(liveScene(), P::create(), PopupTag::Purchase, 3000);
        game.wait(1.5);
    }
};

TEST_F(LifeLayerTest, FiveLivesAreStoredAtOnceAndThoseHeldBecomeSpares) {
    open(3, 700);
    game.tap("Button_1");
    EXPECT_EQ(key::life.get(), 5);
    // Three lives were held, so three are kept as spares while the pack fills the count to five.
    EXPECT_EQ(savedText("_lifelist"), "111");
    EXPECT_EQ(saved("_money"), 700 - kLivesPackPrice);
    EXPECT_THAT(hostCalls(), Contains(format("FirebaselogEvent(spend_virtual_currency, item_life, "
                                             "coin, %d)",
                                             kLivesPackPrice)));
    game.wait(3.2);
    EXPECT_THAT(popups(), Not(Contains("LifeLayer")));
}

TEST_F(LifeLayerTest, AnHourIsBoughtOnceHoweverOftenItIsTapped) {
    open(4, 1000);
    while (drive::findShown<LifeLayer>()) game.tap("Button_2");
    // The loop taps for as long as the popup can be found, so a second charge during its closing
    // would show in the coins.
    EXPECT_EQ(saved("_money"), 1000 - kEndlessLivesPrice);
    EXPECT_FALSE(LifeSystem::getInstance()->isTimeOne);
    EXPECT_EQ(key::unlimitedSeconds.get(), kEndlessLivesSeconds);
}

TEST_F(LifeLayerTest, FullLivesRefuseEveryOfferWithOneMessage) {
    open(5, 1000);
    for (const char* button : {"Button_1", "Button_2", "Button_3"}) game.tap(button);
    // Three refused taps leave a single message on the screen, and neither coins nor a video are
    // spent.
    EXPECT_THAT(texts(), Contains("You lives are full!").Times(1));
    EXPECT_EQ(saved("_money"), 1000);
    EXPECT_THAT(hostCalls(), Not(Contains("showVideo(Video_Life)")));
}

TEST_F(LifeLayerTest, TooFewCoinsBringTheShopInItsPlace) {
    // One coin short, the nearest amount that must still be refused.
    open(0, kLivesPackPrice - 1);
    game.tap("Button_1");
    EXPECT_THAT(popups(), Contains("ShopLayer2"));
    EXPECT_THAT(popups(), Not(Contains("LifeLayer")));
    EXPECT_EQ(key::life.get(), 0);
}

TEST_F(LifeLayerTest, AVideoLifeIsKeptEvenWhenLivesFilledMeanwhile) {
    open(4);
    game.tap("Button_3");
    // Lives fill up between the start of the video and its result, so the one earned goes to the
    // spares.
    key::life.set(5);
    game.answerVideo(1);
    EXPECT_EQ(key::life.get(), 5);
    EXPECT_EQ(savedText("_lifelist"), "1");
    game.wait(3.2);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(LifeLayerTest, TheTwoLivesOfferKeepsASpareAndHandsOverTheQueue) {
    open<LifeAddTwoLayer>(4);
    game.tap("btn_free");
    game.answerVideo(1);
    // Of the two lives, the first fills the count from 4 to 5 and the second becomes the spare.
    EXPECT_EQ(key::life.get(), 5);
    EXPECT_EQ(savedText("_lifelist"), "1");
    game.wait(3.2);
    // An entry left in the queue would mean that the popup closed without giving up its turn.
    EXPECT_EQ(UIManager::getInstance()->GetListSize(), 0);
}

}  // namespace
