/*
 * Tests the two shops: the store page of the map, with its scrolling list, and the coin shop popup
 * inside a level. The store tests start on the page and compare row heights to see whether the
 * list closed up, scrolled or sprang back. After a purchase the map returns to its home page, so
 * the page has to be opened again before the next one. The popup tests look at closing while a
 * purchase is being shown or has yet to be answered.
 */
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/layer/store/ShopLayer2.h"
#include "tests/support/StoreTest.h"

namespace {

class StorePageTest : public StoreTest {
protected:
    void SetUp() override {
        enterMap();
        press("shopbtn");
    }
    // The item in the answer is given apart from the row, so a test can answer with one that the
    // row does not sell. The wait lets the reward's show finish.
    void buy(const std::string& row, int item) {
        game.tap(row + "/Button_pay");
        game.answerPurchase(1, item);
        game.wait(6);
    }
    // Heights grow upwards in the window, so a row that scrolls up gets a larger value.
    static float heightOf(const char* row) {
        return drive::findShown(row)->boxInWindow().centre().y;
    }
    static int page() { return LevelScene::myLevelScene->IndexPage(); }
};

TEST_F(StorePageTest, RowsThatSellOnceLeaveNoGapAndStayAway) {
    const float top = heightOf("removead");
    buy("Super_Sale", PurchaseItem::SuperSale);
    EXPECT_EQ(page(), LevelScene::kHomePage);
    EXPECT_THAT(popups(), IsEmpty());
    press("shopbtn");
    EXPECT_FALSE(isShown("Super_Sale"));
    EXPECT_EQ(heightOf("removead"), top);

    buy("Special_Sale", PurchaseItem::SpecialSale);
    press("shopbtn");
    // This sale can be bought again, unlike the super sale. It also ends the ads, so the row for
    // removing them goes and this one moves up to its place.
    buy("Special_Sale", PurchaseItem::SpecialSale);
    EXPECT_FALSE(isShown("removead"));
    EXPECT_EQ(heightOf("Special_Sale"), top);

    // The rows must stay away when the map is built afresh, not just on the page that saw the
    // purchase.
    showBareMap();
    EXPECT_FALSE(isShown("removead") || isShown("Super_Sale"));
    EXPECT_EQ(heightOf("Special_Sale"), top);
}

TEST_F(StorePageTest, AnAdsEndBoughtElsewhereIsNoLongerOnSale) {
    SDKUtil::getInstance()->switchAdsOff();
    // The open page notices the change by itself, within about a second.
    game.wait(1.1);
    EXPECT_FALSE(isShown("removead"));
}

TEST_F(StorePageTest, ADragFromAButtonScrollsOrTurnsThePageButBuysNothing) {
    const Vec2 button = drive::findShown("Special_Sale/Button_pay")->boxInWindow().centre();
    const float before = heightOf("Mega_Sale");
    // More upward than sideways, so it scrolls the list. The second drag goes mostly sideways and
    // turns the page, leaving the list where it was.
    game.drag(button, button + Vec2{-380, 500});
    game.wait(3);
    const float scrolled = heightOf("Mega_Sale");
    EXPECT_GT(scrolled, before + 400);
    EXPECT_EQ(page(), LevelScene::kStorePage);

    game.drag(button, button + Vec2{-500, -100});
    game.wait(1);
    EXPECT_EQ(heightOf("Mega_Sale"), scrolled);
    EXPECT_EQ(page(), LevelScene::kHomePage);
    EXPECT_THAT(hostCalls(), Not(Contains(testing::StartsWith("buyGoods"))));
}

TEST_F(StorePageTest, AListThatIsPulledPastItsEndSpringsBackToIt) {
    const float top = heightOf("removead");
    for (int pull = 0; pull < 10; ++pull) {
        game.drag({300, 1000}, {300, 400});
        game.wait(1.7);
        // Checked after each pull, so a small drift cannot add up unseen over the ten.
        ASSERT_NEAR(heightOf("removead"), top, 1) << pull;
    }
}

TEST_F(StorePageTest, AStrangeIdOrADamagedBundleFileGrantsNothingAndLeavesTheMapUsable) {
    for (int strange : {-1, 0, 23}) buy("Special_Sale", strange);
    EXPECT_FALSE(key::noAds.get()) << "the ads stay on";
    // The file now holds another bundle only, so the one bought is reported as missing. Further
    // down the file is cut off and cannot be parsed at all.
    writeBundle("Mega_Sale", {{"r_coin", 5}});
    buy("Special_Sale", PurchaseItem::SpecialSale);
    press("shopbtn");
    writeAsset("renwu.xml", "<plist");
    buy("Special_Sale", PurchaseItem::SpecialSale);

    EXPECT_EQ(stored(), Holdings{});
    EXPECT_THAT(missingNames(), Contains("renwu.xml/Special_Sale"));
    press("shopbtn");
    EXPECT_EQ(page(), LevelScene::kStorePage);
}

using CoinShopTest = StoreTest;

TEST_F(CoinShopTest, ItHidesItsOpenerAndStaysUntilAPurchaseHasBeenShown) {
    enterLevel(30);
    show<LifeLayer>();
    press("Button_1");
    EXPECT_THAT(hostCalls(), Contains(event("event", "shop2_show_Game")));
    game.tap("diban_250/Button_pay");
    game.answerPurchase(1, PurchaseItem::Coins250);
    // The close button is tapped throughout the show and must do nothing. Once the show is over a
    // single press closes the shop and brings its opener back.
    hammer("Button_x", 2.4);
    game.wait(1);
    EXPECT_THAT(popups(), ElementsAre("ShopLayer2"));
    press("Button_x");
    EXPECT_THAT(popups(), ElementsAre("LifeLayer"));
}

TEST_F(CoinShopTest, APurchaseThatArrivesWhileItClosesIsKeptAndLeavesNothingBusy) {
    enterLevel(30);
    show<ShopLayer2>();
    game.tap("diban_250/Button_pay");
    // The popup is already closing when the answer comes, so the coins have to be kept without it.
    game.tap("Button_x");
    game.answerPurchase(1, PurchaseItem::Coins250);
    game.wait(1);
    EXPECT_EQ(saved("_money"), 250);
    EXPECT_FALSE(LevelScene::rewarding);
}

}  // namespace
