#include "Classes/layer/flow/PropLayer.h"

#include "Classes/utils/PropSystem.h"
#include "tests/support/FlowTest.h"

namespace {

class PropLayerTest : public FlowTest {
protected:
    PropLayer* offer(int slot) {
        PropLayer* popup = show<PropLayer>();
        popup->setTools(slot);
        game.wait(1);
        return popup;
    }
};

TEST_F(PropLayerTest, ABoosterCostsItsPriceAndOneCoinLessBringsTheShop) {
    enterLevel(30);
    for (auto [slot, price] : {std::pair{0, 200}, {1, 350}, {2, 250}}) {
        PropSystem::getInstance()->money = price;
        offer(slot);
        hammer("Button_1", 0.2);
        game.wait(1);
        EXPECT_EQ(saved("_money"), 0);
        EXPECT_EQ(saved(format("_tool%d", slot + 1)), 1);
        EXPECT_THAT(popups(), IsEmpty());
    }
    PropSystem::getInstance()->money = 349;
    offer(1);
    game.tap("Button_1");
    EXPECT_THAT(popups(), ElementsAre("ShopLayer2"));
    EXPECT_EQ(PropSystem::getInstance()->money, 349);
}

TEST_F(PropLayerTest, APackIsStoredBeforeItsShowAndAlsoWhenThePopupIsGone) {
    enterLevel(30);
    offer(1);
    game.tap("Button_3");
    game.answerPurchase(1, PurchaseItem::HammerPack);
    EXPECT_EQ(saved("_money"), 2100);
    EXPECT_EQ(saved("_tool2"), 7);
    game.wait(5);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(LevelScene::rewarding);

    PropLayer* popup = offer(0);
    game.tap("Button_3");
    popup->remove();
    game.answerPurchase(1, PurchaseItem::SpoonPack);
    EXPECT_EQ(saved("_money"), 2100 + 1200);
    EXPECT_EQ(saved("_tool1"), 7);
    EXPECT_EQ(key::unlimitedSeconds.get(), 7200);
}

TEST_F(PropLayerTest, ThePackThatWasPaidForIsTheOneThatIsGiven) {
    enterLevel(30);
    offer(0);
    game.tap("Button_3");
    game.answerPurchase(1, PurchaseItem::PigBank);
    EXPECT_FALSE(LevelScene::rewarding);
    game.answerPurchase(1, PurchaseItem::WindmillPack);
    EXPECT_EQ(saved("_money"), 1800);
    EXPECT_EQ(saved("_tool1"), 0);
    EXPECT_EQ(saved("_tool3"), 7);
    EXPECT_TRUE(LevelScene::rewarding);
}

TEST_F(PropLayerTest, VideoCoinsAreStoredAtOnceButCountedAfterTheirShow) {
    enterLevel(30, {{"_money", 100}});
    offer(0);
    game.tap("video_free/Button_2");
    game.answerVideo(1);
    EXPECT_EQ(saved("_money"), 130);
    game.wait(2);
    EXPECT_THAT(texts(), Contains("100"));
    game.wait(1);
    EXPECT_THAT(texts(), Contains("130"));
    EXPECT_THAT(popups(), ElementsAre("PropLayer"));
}

}  // namespace
