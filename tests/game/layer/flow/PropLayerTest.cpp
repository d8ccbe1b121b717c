/*
 * Checks the popup that sells one kind of booster for coins, as a paid pack, or together with
 * coins for a video. A test names the slot, taps an offer and then plays the part of the store or
 * the video player by sending the answer. Goods have to be in the save as soon as that answer
 * arrives, while the show on screen and the coin counter follow later.
 */
#include "Classes/layer/flow/PropLayer.h"

#include "Classes/utils/PropSystem.h"
#include "tests/support/FlowTest.h"

namespace {

class PropLayerTest : public FlowTest {
protected:
    // The slot is set after the popup is on screen, and the wait lets it finish opening before a
    // test taps it.
    PropLayer* offer(int slot) {
        PropLayer* popup = show<PropLayer>();
        popup->setTools(slot);
        game.wait(1);
        return popup;
    }
};

TEST_F(PropLayerTest, ABoosterCostsItsPriceAndOneCoinLessBringsTheShop) {
    enterLevel(30);
    for (int slot = 0; slot < std::ssize(kToolOffers); ++slot) {
        // Exactly the price is put in the purse, so one purchase empties it and the extra taps
        // find nothing left to spend.
        PropSystem::getInstance()->money = kToolOffers[slot].price;
        offer(slot);
        hammer("Button_1", 0.2);
        game.wait(1);
        EXPECT_EQ(saved("_money"), 0);
        EXPECT_EQ(saved(format("_tool%d", slot + 1)), 1);
        EXPECT_THAT(popups(), IsEmpty());
    }
    const int tooFew = kToolOffers[1].price - 1;
    PropSystem::getInstance()->money = tooFew;
    offer(1);
    game.tap("Button_1");
    EXPECT_THAT(popups(), ElementsAre("ShopLayer2"));
    EXPECT_EQ(PropSystem::getInstance()->money, tooFew);
}

TEST_F(PropLayerTest, APackIsStoredBeforeItsShowAndAlsoWhenThePopupIsGone) {
    enterLevel(30);
    offer(1);
    game.tap("Button_3");
    game.answerPurchase(1, PurchaseItem::HammerPack);
    // Checked before any time passes: the goods may not depend on the show reaching its end.
    EXPECT_EQ(saved("_money"), kToolOffers[1].packCoins);
    EXPECT_EQ(saved("_tool2"), kToolsInPack);
    game.wait(5);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(LevelScene::rewarding);

    PropLayer* popup = offer(0);
    game.tap("Button_3");
    // The popup is gone before the store answers, and the pack must arrive all the same. The coins
    // add up over both packs, as nothing is reset in between.
    popup->remove();
    game.answerPurchase(1, PurchaseItem::SpoonPack);
    EXPECT_EQ(saved("_money"), kToolOffers[1].packCoins + kToolOffers[0].packCoins);
    EXPECT_EQ(saved("_tool1"), kToolsInPack);
    EXPECT_EQ(key::unlimitedSeconds.get(), 2 * kPackUnlimitedSeconds);
}

TEST_F(PropLayerTest, ThePackThatWasPaidForIsTheOneThatIsGiven) {
    enterLevel(30);
    offer(0);
    game.tap("Button_3");
    game.answerPurchase(1, PurchaseItem::PigBank);
    EXPECT_FALSE(LevelScene::rewarding);
    // The popup offers slot 0, but the answer names the pack of slot 2, and the answer decides.
    game.answerPurchase(1, PurchaseItem::WindmillPack);
    EXPECT_EQ(saved("_money"), kToolOffers[2].packCoins);
    EXPECT_EQ(saved("_tool1"), 0);
    EXPECT_EQ(saved("_tool3"), kToolsInPack);
    EXPECT_TRUE(LevelScene::rewarding);
}

TEST_F(PropLayerTest, VideoCoinsAreStoredAtOnceButCountedAfterTheirShow) {
    enterLevel(30, {{"_money", 100}});
    offer(0);
    game.tap("video_free/Button_2");
    game.answerVideo(1);
    const int coins = 100 + kBoosterVideoCoins;
    EXPECT_EQ(saved("_money"), coins);
    // After two seconds the counter still shows the old 100, though the save has held the new sum
    // since the answer.
    game.wait(2);
    EXPECT_THAT(texts(), Contains("100"));
    game.wait(1);
    EXPECT_THAT(texts(), Contains(std::to_string(coins)));
    EXPECT_THAT(popups(), ElementsAre("PropLayer"));
}

}  // namespace
