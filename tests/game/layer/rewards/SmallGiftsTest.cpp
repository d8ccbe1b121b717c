// The comeback gift, the invitation to update, and the reward for a like.
#include "Classes/layer/map/OffLineLayer.h"
#include "Classes/layer/rewards/TupLayer.h"
#include "Classes/utils/PropSystem.h"
#include "tests/support/MapTest.h"

namespace {

// Both popups are opened through the map: the comeback gift shows itself on entry, while the like
// page is opened by hand on a bare map.
class SmallGiftsTest : public MapTest {
protected:
    // The taken mark is cleared before the map is entered, because entering is what opens the
    // gift. A failed ASSERT here returns from this helper only, so the calling test would still
    // run on.
    void comeBack() {
        launchAt(30);
        key::comebackGiftTaken.set(false);
        enterMap();
        ASSERT_THAT(popups(), ElementsAre("OffLineLayer"));
    }
    void openLikePage() {
        enterBareMap(12);
        openPopup(&map(), TupLayer::create(), PopupTag::Activity);
        game.wait(1);
    }
};

TEST_F(SmallGiftsTest, TheComebackGiftSurvivesLeavingTheMapAtOnce) {
    comeBack();
    EXPECT_FALSE(isShown("Button_x"));
    game.tap("Button_free");
    // Carrots and unlimited time are read straight after the tap, without a wait. The coins are
    // read only after the map has been entered anew, and they must arrive all the same.
    EXPECT_EQ(saved("_lobo"), kComebackCarrots);
    EXPECT_EQ(key::unlimitedSeconds.get(), kComebackGift.unlimitedSeconds);
    enterMap();
    game.wait(3);
    EXPECT_EQ(saved("_money"), kComebackGift.coins);
    EXPECT_THAT(popups(), Not(Contains("OffLineLayer")));
}

TEST_F(SmallGiftsTest, ALateVideoAddsNothingToAGiftTakenAsItWas) {
    comeBack();
    game.tap("Button_double");
    game.wait(1.2);
    game.tap("Button_free");
    // The video was asked for first but is answered after the plain gift was taken, so the coins
    // stay at one gift instead of two.
    game.answerVideo(1);
    game.wait(3);
    EXPECT_EQ(saved("_money"), kComebackGift.coins);
}

TEST_F(SmallGiftsTest, TheUpdateButtonOpensTheStoreOnceAndHandsOverToTheNextPopup) {
    launchAt(30);
    key::comebackGiftTaken.set(false);
    game.host().setAnswer("isUpDate", true);
    enterMap();
    ASSERT_THAT(popups(), ElementsAre("UpdateGift"));
    game.host().forgetCalls();
    // Read once, before the first tap, so that the second tap hits the same spot even if the
    // button can no longer be found.
    const Vec2 button = drive::findShown("bg/Button_1")->boxInWindow().centre();
    game.tap(button);
    game.tap(button);
    game.wait(0.5);
    EXPECT_THAT(hostCalls(), Contains("UMUserAgent(rate, rate)").Times(1));
    EXPECT_THAT(popups(), ElementsAre("OffLineLayer"));
}

TEST_F(SmallGiftsTest, ALikeIsStoredAtTheTapAndKeepsTheMapBusyUntilItsCoinsLand) {
    openLikePage();
    PropSystem& props = *PropSystem::getInstance();
    props.outTool1 = props.outTool2 = props.outTool3 = 0;
    game.tap("Button_ok");
    EXPECT_EQ((std::array{props.outTool1, props.outTool2, props.outTool3}), kLikeGift.outTools);
    EXPECT_TRUE(key::pageLiked.get());
    // The coins are owed from the tap on and reach the saved money later, which is why rewarding
    // is still set when the popup has gone.
    EXPECT_EQ(key::owedCoins.get(), kLikeGift.coins);
    game.wait(1);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_TRUE(LevelScene::rewarding);
    game.wait(3);
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_EQ(saved("_money"), kLikeGift.coins);
}

TEST_F(SmallGiftsTest, ClosingTheLikePageGivesNothing) {
    openLikePage();
    game.tap("Button_x");
    game.wait(0.5);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(LevelScene::rewarding);
    EXPECT_FALSE(key::pageLiked.get());
}

}  // namespace
