#include "Classes/game/ContinueOffers.h"
#include "Classes/layer/flow/LoseLayer.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/BoardTest.h"
#include "tests/support/Poses.h"

namespace {

constexpr int kLevelWithRevive = 9;

class ContinuesTest : public BoardTest {
protected:
    void playWithMoves(int moves, int level = kPlainLevel) {
        play(kStackOfLines, {{"move", std::to_string(moves)}}, level);
    }

    // Spends the last move on the line at the bottom, and returns the offer as it comes.
    ContinueOffer* spendLastMove() {
        EXPECT_TRUE(drive::settle(game));
        board().m_moves = 1;
        drive::tapCell(game, {0, 0});
        EXPECT_TRUE(game.waitUntil([] { return ContinueOffer::on(board()) != nullptr; }, 10));
        return ContinueOffer::on(board());
    }
    void runOut() {
        ASSERT_NE(spendLastMove(), nullptr);
        game.wait(1);
    }

    static int colourBombs() {
        return board().cellsWhere([](Cell cell) { return pieceAt(cell) == "10"; }).size();
    }
};

TEST_F(ContinuesTest, CoinsBuyThreeMovesOnceATapAndCostMoreTheSecondTime) {
    launchWith({{"_money", 750}});
    playWithMoves(1);
    runOut();
    while (drive::findShown("Button_3")) game.tap("Button_3");
    EXPECT_EQ(saved("_money"), 450);
    finishTurn();
    EXPECT_EQ(board().m_moves, 3);
    EXPECT_EQ(colourBombs(), 0);

    runOut();
    EXPECT_FALSE(isShown("Button_2"));
    EXPECT_THAT(texts(), Contains("400"));
    game.tap("Button_3");
    finishTurn();
    EXPECT_EQ(saved("_money"), 50);
    EXPECT_EQ(colourBombs(), 1);

    runOut();
    game.tap("Button_3");
    expectPopup("ShopLayer2");
    EXPECT_EQ(saved("_money"), 50);
    EXPECT_NE(ContinueOffer::on(board()), nullptr);
}

TEST_F(ContinuesTest, GivingUpTakesTheWholeOfferAwayAndBringsTheWholeLostPopup) {
    playWithMoves(1);
    const Weak<Node> offer = spendLastMove();
    expectToArriveWhole(game, offer);
    game.wait(1);
    expectToLeaveWhole(game, offer, "Button_1");
    ASSERT_TRUE(game.waitUntil([] { return drive::findShown<LoseLayer>() != nullptr; }, 5));
    expectToArriveWhole(game, rootOf(*drive::findShown<LoseLayer>()));
}

TEST_F(ContinuesTest, TheReviveGiftComesAndGoesWhole) {
    playWithMoves(1, kLevelWithRevive);
    const Weak<Node> gift = spendLastMove();
    expectToArriveWhole(game, gift);
    game.wait(1);
    expectToLeaveWhole(game, gift, "Button_x");
}

TEST_F(ContinuesTest, AStreakIsWarnedOfAndAVideoAfterGivingUpAddsNothing) {
    playWithMoves(1);
    key::winStreak.set(2);
    runOut();
    game.tap("Button_2");
    game.wait(1.5);
    game.tap("Button_1");
    EXPECT_EQ(key::winStreak.get(), 2);
    game.tap("Button_1");
    EXPECT_EQ(key::winStreak.get(), 0);

    game.answerVideo(1);
    expectPopup("LoseLayer");
    game.wait(3);
    EXPECT_EQ(board().m_moves, 0);
    EXPECT_FALSE(board().m_inputOn);
}

TEST_F(ContinuesTest, AVideoThatAnswersTwiceAddsItsMovesOnce) {
    playWithMoves(1);
    runOut();
    game.tap("Button_2");
    game.answerVideo(1);
    game.answerVideo(1);
    finishTurn();
    EXPECT_EQ(board().m_moves, 3);
    EXPECT_EQ(board().m_continues, 1);
    EXPECT_EQ(ContinueOffer::on(board()), nullptr);
}

TEST_F(ContinuesTest, TheReviveGiftIsStoredAtOnceAndOfferedOnlyOnce) {
    playWithMoves(1, kLevelWithRevive);
    runOut();
    game.tap("Button_pay");
    EXPECT_THAT(hostCalls(), Contains("buyGoods(14)"));
    game.answerPurchase(1, PurchaseItem::ReviveGift2);
    EXPECT_THAT((std::array{saved("_tool1"), saved("_tool2"), saved("_money")}),
                ElementsAre(5, 5, 2500));
    finishTurn();
    EXPECT_EQ(board().m_moves, 5);

    board().toolOver();  // the new hammers have selected themselves
    runOut();
    EXPECT_FALSE(isShown("Button_pay"));
}

TEST_F(ContinuesTest, APurchaseThatArrivesAfterTheGiftWasClosedStillRevives) {
    playWithMoves(1, kLevelWithRevive);
    runOut();
    game.tap("Button_pay");
    game.tap("Button_x");
    game.wait(1);
    EXPECT_TRUE(isShown("Button_3"));
    game.answerPurchase(1, PurchaseItem::ReviveGift2);
    finishTurn();
    EXPECT_EQ(board().m_moves, 5);
    EXPECT_EQ(ContinueOffer::on(board()), nullptr);
}

TEST_F(ContinuesTest, TheVideoOfTheLastFiveMovesAddsNothingUnderAnOffer) {
    playWithMoves(6);
    tap({0, 0});
    game.wait(3.5);
    game.tap("video_moves");
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_Moves5Video)"));
    game.wait(1.5);
    runOut();
    game.answerVideo(1);
    game.wait(3);
    EXPECT_EQ(board().m_moves, 0);
    EXPECT_FALSE(board().m_inputOn);
}

}  // namespace
