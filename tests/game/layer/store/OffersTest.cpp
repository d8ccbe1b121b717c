/*
 * Buys the timed offers, the two alternating sales and the piggy bank through their map buttons or
 * popups, answering each order as the store would. The orders are read from the recorded host
 * calls, and the results from the saved money and from whether the button is still on the map.
 * Several tests let time run out or close the popup between the tap and the answer.
 */
#include "Classes/layer/store/CountDownSale.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/layer/store/SaleLayer.h"
#include "Classes/sdk/SDKUtil.h"
#include "tests/support/StoreTest.h"

namespace {

using OffersTest = StoreTest;

TEST_F(OffersTest, TheCountdownEndsWithItsOwnOfferWhichCanStillBeBought) {
    enterMap();
    press("node_right/Button_pay");
    EXPECT_THAT(textOf("time/text"), testing::StartsWith("14:5"));
    game.wait(60);
    EXPECT_THAT(textOf("time/text"), testing::StartsWith("13:5"));

    // Together with the 60 seconds above this makes 900, the whole quarter of an hour.
    game.wait(840);
    EXPECT_EQ(LevelScene::sale_index, 2);
    EXPECT_FALSE(isShown("time/text"));
    // The index has already moved to another offer, but the open popup still orders its own item.
    game.tap("Button_1");
    EXPECT_THAT(hostCalls(), Contains("buyGoods(17)"));
}

TEST_F(OffersTest, EachPurchaseBringsTheNextOfferUntilTheButtonGoes) {
    enterMap();
    int coins = 0;
    // The same button opens the next offer in the table after each purchase, and coins adds up
    // what they should have paid together.
    for (const Sale& offer : kTimedOffers) {
        press("node_right/Button_pay");
        game.tap("Button_1");
        game.answerPurchase(1, offer.item);
        game.wait(6);
        EXPECT_THAT(popups(), IsEmpty());
        coins += offer.reward.coins;
    }
    EXPECT_EQ(saved("_money"), coins);
    EXPECT_FALSE(isShown("node_right/Button_pay"));
}

TEST_F(OffersTest, TheSalesTakeTurnsFromLevel200AndABoughtOneGivesWay) {
    // The levels lie on both sides of each change of turn: 201 and 202, then 209 and 210. Below
    // 200 the special sale is offered even when bought. Later a bought sale gives way to the other
    // one, as at 202, where mega replaces special.
    struct Case {
        int level;
        bool specialBought, megaBought;
        int offered;
    };
    constexpr int special = PurchaseItem::SpecialSale, mega = PurchaseItem::MegaSale;
    constexpr Case kCases[] = {
        {199, true, false, special},  {201, false, false, mega}, {201, false, true, special},
        {202, false, false, special}, {202, true, false, mega},  {209, false, false, special},
        {210, false, false, mega},
    };
    enterMap();
    for (const Case& sale : kCases) {
        LevelScene::curLevel = sale.level;
        key::specialSaleBought.set(sale.specialBought);
        key::megaSaleBought.set(sale.megaBought);
        show<SaleLayer>();
        // Without this, an order from an earlier row could satisfy the check.
        game.host().forgetCalls();
        game.tap("Button_1");
        EXPECT_THAT(hostCalls(), Contains(format("buyGoods(%d)", sale.offered))) << sale.level;
        press("Button_close");
        EXPECT_FALSE(LevelScene::rewarding);
    }
}

TEST_F(OffersTest, TheSecondSaleTakesTheButtonAwayEvenAfterTheBackKey) {
    key::specialSaleBought.set(true);
    enterMap(202);
    press("Button_pay2");
    game.tap("Button_1");
    // The back key comes between the order and its answer, and the purchase must still pay and
    // remove the button.
    game.back();
    game.answerPurchase(1, PurchaseItem::MegaSale);
    EXPECT_FALSE(isShown("Button_pay2"));
    EXPECT_EQ(saved("_money"), kMegaSale.reward.coins);
}

TEST_F(OffersTest, ThePiggyBankSellsOnlyWhenFullAndPaysThoughItWasClosing) {
    // One coin short of the 2000 needed, so tapping brings the message once and no order.
    key::pigBankCoins.set(1999);
    enterMap();
    press("Button_saving");
    hammer("Button_1", 0.3);
    EXPECT_THAT(texts(), Contains("1999/2000"));
    EXPECT_THAT(texts(), Contains("You have to beat more levels to open Saving pot!").Times(1));
    EXPECT_THAT(hostCalls(), Not(Contains("buyGoods(16)")));
    press("Button_x");

    key::pigBankCoins.set(2000);
    press("Button_saving");
    EXPECT_EQ(pictureOf("wenzi"), "pigbank/zi2.png");
    game.tap("Button_1");
    // Closing starts before the answer arrives, and the coins must be paid all the same.
    game.tap("Button_x");
    game.answerPurchase(1, PurchaseItem::PigBank);
    game.wait(3);
    EXPECT_EQ(saved("_money"), kPiggyFullCoins);
    EXPECT_EQ(key::pigBankFullState.get(), 2);
    EXPECT_FALSE(isShown("Button_saving"));
}

}  // namespace
