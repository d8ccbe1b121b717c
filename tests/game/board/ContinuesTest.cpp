/*
 * Runs a level out of moves and checks what is offered then: moves for coins or a video, a revive
 * gift for money, and the lost popup after giving up. A test lays the board with playWithMoves,
 * then runOut spends the last move and waits for the offer, and the answers of the host are played
 * in by hand, also late or twice. The popups' openings are followed frame by frame and compared
 * with the pose in which they end.
 */
#include "Classes/game/ContinueOffers.h"
#include "Classes/layer/flow/LoseLayer.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/BoardTest.h"
#include "tests/support/Looks.h"
#include "tests/support/Poses.h"

namespace {

constexpr int kLevelWithRevive = 9;
constexpr double kPopSeconds = 0.2;  // of a popup that pops in

// The timeline plays from its first frame to its last, which brings the part in by `settled`.
void expectOpening(const Opening& opening, int lastFrame, const char* arriving, double settled) {
    constexpr double kFrameSeconds = 1 / 60.0;
    // Two frames of slack either way: a last frame of 40 is due at 0.667 s, give or take 0.033.
    EXPECT_NEAR(opening.lastFrameAt, lastFrame * kFrameSeconds, 2 * kFrameSeconds);
    const Pose* rest = poseOf(opening.frames.back(), arriving);
    ASSERT_NE(rest, nullptr) << arriving;
    const Pose* first = poseOf(opening.frames.front(), arriving);
    // The part may be missing from the first frame, but if it is there it must not stand where it
    // ends.
    EXPECT_TRUE(!first || !standsAlike(*first, *rest)) << arriving << " is already in";
    for (std::size_t frame = 0; frame < opening.frames.size(); ++frame) {
        // Movement before `settled` is the opening itself and is not judged.
        if (opening.seconds[frame] < settled) continue;
        const Pose* pose = poseOf(opening.frames[frame], arriving);
        ASSERT_TRUE(pose && standsAlike(*pose, *rest))
            << arriving << " still moves at " << opening.seconds[frame] << " s";
    }
}

class ContinuesTest : public BoardTest {
protected:
    void playWithMoves(int moves, int level = kPlainLevel) {
        play(kStackOfLines, {{"move", std::to_string(moves)}}, level);
    }

    // Spends the last move on the line at the bottom, and returns the offer as it comes.
    ContinueOffer* spendLastMove() {
        // The board must be at rest before the count is set, or the tap could fall into a running
        // turn. Setting the count here also lets a test run out again after a continue, whatever
        // it was given.
        EXPECT_TRUE(drive::settle(game));
        board().m_moves = 1;
        drive::tapCell(game, {0, 0});
        EXPECT_TRUE(game.waitUntil([] { return ContinueOffer::on(board()) != nullptr; }, 10));
        return ContinueOffer::on(board());
    }
    void runOut() {
        ASSERT_NE(spendLastMove(), nullptr);
        // Longer than the offer's opening of 40 frames, so its buttons stand still when a test
        // taps them.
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
    // The loop above taps until the button is gone, yet one price is taken: 750 - 300 = 450.
    EXPECT_EQ(saved("_money"), 450);
    finishTurn();
    EXPECT_EQ(board().m_moves, 3);
    EXPECT_EQ(colourBombs(), 0);

    runOut();
    // The second offer has no video, costs 400 instead of 300 and adds a colour bomb to its moves:
    // 450 - 400 = 50.
    EXPECT_FALSE(isShown("Button_2"));
    EXPECT_THAT(texts(), Contains("400"));
    game.tap("Button_3");
    finishTurn();
    EXPECT_EQ(saved("_money"), 50);
    EXPECT_EQ(colourBombs(), 1);

    runOut();
    game.tap("Button_3");
    // The 50 coins left do not pay for a third time, so the shop opens over the offer, which stays
    // for the player to come back to.
    expectPopup("ShopLayer2");
    EXPECT_EQ(saved("_money"), 50);
    EXPECT_NE(ContinueOffer::on(board()), nullptr);
}

TEST_F(ContinuesTest, TheOutOfMovesOfferPopsInAsItPlaysItsOpening) {
    constexpr int kLastOpeningFrame = 40;
    playWithMoves(1);
    // Held weakly, so that a popup that has gone reads as null instead of dangling.
    const Weak<Node> offer = spendLastMove();
    ASSERT_TRUE(offer);
    // Caught at the start of its pop, while it is still well below full size.
    EXPECT_LT(offer->scale().x, 0.6f * MyUtils::narrowScale());
    expectOpening(followOpening(game, *dynamic_cast<Layout*>(rootOf(*offer)), kLastOpeningFrame),
                  kLastOpeningFrame, "Button_3", kPopSeconds);
    EXPECT_FLOAT_EQ(offer->scale().x, MyUtils::narrowScale());
}

TEST_F(ContinuesTest, TheReviveGiftPlaysItsOpeningWithoutAPop) {
    constexpr int kLastOpeningFrame = 40;
    playWithMoves(1, kLevelWithRevive);
    const Weak<Node> gift = spendLastMove();
    ASSERT_TRUE(gift);
    const auto expectAtRest = [&gift] {
        EXPECT_FLOAT_EQ(gift->scale().x, MyUtils::narrowScale());
        EXPECT_EQ(gift->opacity(), 255);
    };
    expectAtRest();
    // Without a pop the part named here arrives with the timeline itself, so it has until the last
    // frame, 40 / 60 s, to settle.
    expectOpening(followOpening(game, *dynamic_cast<Layout*>(rootOf(*gift)), kLastOpeningFrame),
                  kLastOpeningFrame, "zhe", kLastOpeningFrame / 60.0);
    expectAtRest();
    expectToLeaveWhole(game, gift, "Button_x");
}

// The panel behind the pages shows the first offer too, so the popup leaves as it stood.
TEST_F(ContinuesTest, GivingUpHidesTheFirstOfferAndLeavesThePictureWhole) {
    playWithMoves(1);
    const Weak<Node> offer = spendLastMove();
    game.wait(1);
    // Pages, box and picture are taken before the tap, because the tap changes what they are
    // compared with.
    auto* pages = dynamic_cast<PageView*>(drive::findShown("PageView_1"));
    ASSERT_NE(pages, nullptr);
    const Weak<Node> firstOffer = pages->item(0);
    ASSERT_TRUE(firstOffer && firstOffer->isShown());
    const Rect box = pages->boxInWindow();
    const std::optional<Snapshot> before = Snapshot::take();
    ASSERT_TRUE(before);

    game.tap("Button_1");
    ASSERT_TRUE(offer && offer->isShown());
    EXPECT_FALSE(firstOffer->isVisible());
    // A small difference is allowed, as the two pictures are taken at different moments.
    EXPECT_LT(differenceWithin(*before, Snapshot::take().value(), box), 6);
}

// The lost popup that follows brings its booster slots in together, within its pop.
TEST_F(ContinuesTest, TheLostPopupBringsItsSlotsInTogetherWithItsPop) {
    constexpr int kLastOpeningFrame = 45;
    playWithMoves(1);
    runOut();
    game.tap("Button_1");
    ASSERT_TRUE(game.waitUntil([] { return drive::findShown<LoseLayer>() != nullptr; }, 5));
    const Opening opening = followOpening(
        game, *dynamic_cast<Layout*>(rootOf(*drive::findShown<LoseLayer>())), kLastOpeningFrame);
    // The timeline runs for 45 frames, 0.75 s, but the slots must be in place after 0.2 s.
    expectOpening(opening, kLastOpeningFrame, "Button_tool1", kPopSeconds);
    for (std::size_t frame = 0; frame < opening.frames.size(); ++frame) {
        SCOPED_TRACE(opening.seconds[frame]);
        const Poses& poses = opening.frames[frame];
        std::vector<float> sizes;
        for (const char* slot : {"Button_tool1", "Button_tool2", "Button_tool3"}) {
            const Pose* pose = poseOf(poses, slot);
            ASSERT_NE(pose, nullptr) << slot;
            sizes.push_back(pose->size);
            if (opening.seconds[frame] >= kPopSeconds) {
                EXPECT_TRUE(standsAlike(*pose, *poseOf(opening.frames.back(), slot))) << slot;
            }
        }
        // Until then they may grow, but in step: at each frame the three sizes agree within 0.005.
        EXPECT_THAT(sizes, testing::Each(testing::FloatNear(sizes[0], 0.005f)));
    }
}

TEST_F(ContinuesTest, AStreakIsWarnedOfAndAVideoAfterGivingUpAddsNothing) {
    playWithMoves(1);
    key::winStreak.set(2);
    runOut();
    // The video is asked for here and answered only after the player has given up.
    game.tap("Button_2");
    game.wait(1.5);
    // The first tap brings the warning and leaves the streak at 2; the second gives up and loses
    // it.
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
    // The second answer must not count as another continue, which would also raise the price of
    // the next.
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
    // The gift gives five moves where coins or a video give three.
    EXPECT_EQ(board().m_moves, 5);

    // While a tool is selected, the tap in spendLastMove would use the tool instead of the line.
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
    // Closing the gift leads to the ordinary offer, which the late purchase then has to take away
    // as well.
    EXPECT_TRUE(isShown("Button_3"));
    game.answerPurchase(1, PurchaseItem::ReviveGift2);
    finishTurn();
    EXPECT_EQ(board().m_moves, 5);
    EXPECT_EQ(ContinueOffer::on(board()), nullptr);
}

TEST_F(ContinuesTest, TheVideoOfTheLastFiveMovesAddsNothingUnderAnOffer) {
    playWithMoves(6);
    // Takes the count from 6 to 5, where the button for the video comes up.
    tap({0, 0});
    game.wait(3.5);
    game.tap("video_moves");
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_Moves5Video)"));
    game.wait(1.5);
    runOut();
    // The answer belongs to a video started before the moves ran out, so it must not revive the
    // board behind the offer.
    game.answerVideo(1);
    game.wait(3);
    EXPECT_EQ(board().m_moves, 0);
    EXPECT_FALSE(board().m_inputOn);
}

}  // namespace
