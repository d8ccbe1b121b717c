// The screens that nothing in the game opens yet.
#include "Classes/layer/dormant/HatOfferLayer.h"
#include "Classes/layer/dormant/NewGame.h"
#include "Classes/layer/dormant/NewMap.h"
#include "Classes/layer/dormant/NoadLayer.h"
#include "Classes/layer/dormant/PreregistrantLayer.h"
#include "Classes/layer/dormant/SkinLayer.h"
#include "Classes/layer/dormant/TreeLayer.h"
#include "Classes/layer/store/Goods.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "tests/support/MapTest.h"

namespace {

using testing::HasSubstr;

// Each test opens a popup over a bare map, taps its buttons and answers for the host. The rewards
// are read from the saved keys, and expectMapFreeAfter then checks that the map is given back.
class DormantTest : public MapTest {
protected:
    // Host calls are forgotten last, after the popup has had a second to open, so hostCalls later
    // lists what the test itself set off.
    template <class P>
    P* open(int level = 4) {
        enterBareMap(level);
        P* screen = openPopup(&map(), make<P>());
        game.wait(1);
        game.host().forgetCalls();
        return screen;
    }
    // Both conditions matter: with the popup gone but `rewarding` still set, the map would still
    // count as busy.
    void expectMapFreeAfter(double seconds) {
        game.wait(seconds);
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_FALSE(LevelScene::rewarding);
    }
    // A count can be negative in PropSystem; it is read as zero here so that it can be compared
    // with the tools of a reward.
    static std::array<int, 3> tools() {
        const PropSystem* props = PropSystem::getInstance();
        return {std::max(props->tool1, 0), std::max(props->tool2, 0), std::max(props->tool3, 0)};
    }
};

TEST_F(DormantTest, TheTreeAndTheDressingPageHaveAllTheirPictures) {
    open<TreeLayer>();
    openPopup(&map(), SkinLayer::create());
    EXPECT_THAT(texts(), Contains("/180"));
    EXPECT_THAT(missingNames(), IsEmpty());
}

TEST_F(DormantTest, TheNoAdsBundleIsStoredAtOnceAndItsOpenerComesBack) {
    NoadLayer* popup = open<NoadLayer>();
    Node* opener = map().add(Node::create());
    popup->frontLayer(opener);
    // Hidden by the test, so that being visible at the end can come only from the popup handing
    // back.
    opener->setVisible(false);
    game.tap("Button_3");
    // An answer of 0 is a failed purchase: nothing is paid and the button can be tapped again.
    game.answerPurchase(0, PurchaseItem::SettingsNoAds);
    EXPECT_EQ(saved("_money"), 0);

    game.tap("Button_3");
    game.answerPurchase(1, PurchaseItem::SettingsNoAds);
    EXPECT_EQ(saved("_money"), kNoAdsBundle.coins);
    EXPECT_EQ(tools(), kNoAdsBundle.tools);
    EXPECT_TRUE(key::noAds.get());
    // The popup still stands after 5.5 seconds and is gone a second later, while the rewards were
    // checked before either wait.
    game.wait(5.5);
    EXPECT_THAT(popups(), ElementsAre("NoadLayer"));
    expectMapFreeAfter(1);
    EXPECT_TRUE(opener->isVisible());
}

TEST_F(DormantTest, TheSmallPackLeavesTheAdsOn) {
    open<NoadLayer>();
    game.tap("Button_2");
    game.answerPurchase(1, PurchaseItem::Coins250);
    expectMapFreeAfter(2);
    EXPECT_EQ(saved("_money"), kNoAdsHandful.coins);
    // The coins come from kNoAdsHandful, and the purchase must not set the key that turns the ads
    // off.
    EXPECT_FALSE(key::noAds.get());
}

TEST_F(DormantTest, TheOtherGameIsOpenedByTheHostAndAVideoPaysOnce) {
    NewGame* popup = open<NewGame>();
    game.tap("diban_4/Button_1");
    EXPECT_THAT(hostCalls(), Contains(HasSubstr("newgame")));
    // The result is delivered twice, yet 50 coins are paid and one of the map's videos is used.
    popup->videoResult();
    popup->videoResult();
    EXPECT_EQ(saved("_money"), 50);
    EXPECT_EQ(key::mapVideosLeft.get(), 4);
    expectMapFreeAfter(3.2);
}

TEST_F(DormantTest, ANewAreaIsSharedOnlyOnceItIsUnveiled) {
    open<NewMap>(151);  // the seventh area, with the first backdrop again
    game.tap("Button_x");
    game.wait(2);
    game.host().setAnswer("isFacebookShare", false);
    game.tap("Button_fenxiang");
    EXPECT_THAT(texts(), Contains(HasSubstr("Sharing Failed!")));

    game.host().setAnswer("isFacebookShare", true);
    // Clears the failed attempt, so that the count below covers the two taps that follow: the
    // first shares, the second must do nothing.
    game.host().forgetCalls();
    game.tap("Button_fenxiang");
    game.tap("Button_fenxiang");
    EXPECT_THAT(hostCalls(), Contains(testing::StartsWith("FacebookShare")).Times(1));
    expectMapFreeAfter(1.3);
    EXPECT_THAT(missingNames(), IsEmpty());
}

TEST_F(DormantTest, OnlyTheFirstLevelOfAnAreaUnveilsIt) {
    NewMap* late = open<NewMap>(501);
    EXPECT_TRUE(isShown("grade_clip"));
    // Removed before the second popup opens, as isShown looks the clip up by name and would
    // otherwise find this one.
    late->remove();

    DataManager::getInstance()->setMaxLv(kNormalMode, 401);
    openPopup(&map(), make<NewMap>());
    EXPECT_FALSE(isShown("grade_clip")) << "from 301 on, an area is 100 levels from 501";
}

TEST_F(DormantTest, ThePreregistrationGiftIsGivenOnce) {
    open<PreregistrantLayer>();
    game.tap("Button_claim");
    // The second tap must add nothing. The boosters are compared at once, the coins after the
    // popup has gone.
    game.tap("Button_claim");
    EXPECT_FALSE(key::preregistrationGiftDue.get());
    EXPECT_EQ(tools(), kSignUpGift.tools);
    expectMapFreeAfter(3);
    EXPECT_EQ(saved("_money"), kSignUpGift.coins);
}

TEST_F(DormantTest, TheHatOfferSellsNothing) {
    open<HatOfferLayer>();
    game.tap("salebg/Button_1");
    // No call at all means that the button did not start a purchase.
    EXPECT_THAT(hostCalls(), IsEmpty());
    game.tap("Button_x");
    expectMapFreeAfter(0.5);
}

}  // namespace
