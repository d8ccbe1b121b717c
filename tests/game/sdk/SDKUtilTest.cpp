/*
 * Calls SDKUtil, answers in the host's place, and compares the calls sent to the host, the saved
 * values and the callbacks that ran. Videos and purchases are asked for first and answered later,
 * so a test can change the scene, remove the buyer or place another order in between. What reaches
 * a callback is gathered in shown.
 */
#include "Classes/sdk/SDKUtil.h"

#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Notifications.h"
#include "tests/support/GameTest.h"

namespace {

class SDKUtilTest : public GameTest {
protected:
    Node* newPopup() { return stage().scene()->add(Node::create()); }

    // Three spoons, and coins that the buyer would credit itself.
    void buy(Node* buyer, int item) {
        // The callback and the grant are separate, and the tests tell them apart: the first adds
        // to shown, the second to _tool1.
        sdk->buyCoin(buyer, [this](int bought, int) { shown.push_back(bought); },
                     {item, 100, [] { PropSystem::getInstance()->addTool1(3); }});
    }

    std::vector<std::string> takeCalls() {
        // Reading and forgetting go together, so each look starts from an empty list. Queries such
        // as isLogin are dropped, so it does not matter how often they are asked.
        auto calls = hostCalls();
        game.host().forgetCalls();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("is"); });
        return calls;
    }

    SDKUtil* sdk = SDKUtil::getInstance();
    std::vector<int> shown;
};

TEST_F(SDKUtilTest, AVideoRewardsOnlyItsAskerOnceWhileEveryResultIsPosted) {
    launchWith({{"_maxlevel", 26}, {"_watchvideo", 6}});
    int posted = 0;
    notifications::observe(newPopup(), "VideoCallback", [&] { ++posted; });
    sdk->playVideo(
        newPopup(), [&] { shown.push_back(1); }, VideoType::HatFree);
    game.answerVideo(0);
    sdk->playVideo(
        newPopup(), [&] { shown.push_back(2); }, VideoType::HatFree);
    game.wait(30);
    for (int i = 0; i < 3; ++i) game.answerVideo(1);
    // The failed first request leaves no claim behind. Of the three good answers only the first
    // finds a request waiting, so _watchvideo goes from 6 to 7, while the notification count
    // reaches 3.
    EXPECT_THAT(shown, ElementsAre(2));
    EXPECT_EQ(posted, 3);
    EXPECT_EQ(saved("_watchvideo"), 7);
    EXPECT_THAT(hostCalls(), Contains("showVideo(Video_Hat_free)").Times(2));
}

TEST_F(SDKUtilTest, NoVideoCoverIsLeftBehind) {
    launchWith();
    const auto play = [&] {
        sdk->playVideo(
            newPopup(), [&] { shown.push_back(1); }, VideoType::Coin);
    };
    // Nobody answers this one: the cover has to go by itself, between 0.9 and 1.1 seconds after
    // the request.
    play();
    game.wait(0.9);
    EXPECT_TRUE(isShown("video_cover"));
    game.wait(0.2);
    EXPECT_FALSE(isShown("video_cover"));

    // Two requests in a row get a single answer, which has to clear whatever cover both have put
    // up.
    play();
    play();
    game.answerVideo(0);
    EXPECT_FALSE(isShown("video_cover"));

    play();
    // The asker goes with its scene, so the good answer that follows neither calls back nor counts
    // as a watched video.
    showEmptyScene();
    game.answerVideo(1);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(saved("_watchvideo"), 0);
}

TEST_F(SDKUtilTest, APurchaseIsGrantedAndShownOnlyWhenPaid) {
    launchWith();
    // Nothing has been ordered yet, so this answer must grant nothing. Otherwise _tool1 would end
    // above 3.
    game.answerPurchase(1, PurchaseItem::SpoonPack);
    buy(newPopup(), PurchaseItem::SpoonPack);
    game.answerPurchase(0, PurchaseItem::SpoonPack);
    EXPECT_THAT(shown, IsEmpty());
    game.answerPurchase(1, PurchaseItem::SpoonPack);
    EXPECT_THAT(shown, ElementsAre(10));
    EXPECT_EQ(saved("_tool1"), 3);
    // The buyer was there to get its callback, so the 100 coins are left for it to credit and the
    // purse stays empty.
    EXPECT_EQ(saved("_money"), 0);
    EXPECT_THAT(hostCalls(), ElementsAre("buyGoods(10)"));
}

TEST_F(SDKUtilTest, APurchaseOutlivesItsBuyerAndTheNextOrder) {
    launchWith();
    buy(newPopup(), PurchaseItem::Coins250);
    Node* buyer = newPopup();
    buy(buyer, PurchaseItem::Coins1450);
    game.answerPurchase(1, PurchaseItem::Coins250);
    buyer->remove();
    game.frame();
    game.answerPurchase(1, PurchaseItem::Coins1450);
    EXPECT_THAT(shown, IsEmpty());
    // Both orders are granted, 3 + 3 spoons and 100 + 100 coins, though no callback runs. The
    // first buyer is still on stage but a newer order has taken its place, and the second has been
    // removed. In both cases the coins go straight to the purse.
    EXPECT_EQ(saved("_tool1"), 6);
    EXPECT_EQ(saved("_money"), 200);
}

TEST_F(SDKUtilTest, TheDearerPurchasesRemoveTheAds) {
    launchWith();
    // An id that nothing sells is no purchase.
    for (int item : {-1, 0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 16, 17, 23}) game.answerPurchase(1, item);
    EXPECT_FALSE(key::noAds.get());
    for (int item : {7, 8, 9, 13, 14, 15, 18, 19, 20, 21, 22}) {
        game.answerPurchase(1, item);
        // The banner is hidden anew for each item, also when an earlier one has already turned the
        // ads off.
        EXPECT_THAT(takeCalls(), ElementsAre("hideBanner(0)")) << item;
    }
    // With the ads off, the interstitial and banner calls send nothing, and of the two native
    // requests only 5 still goes out.
    sdk->addInterstitialEvent(InterstitialType::Fail);
    sdk->loadInterstitial(InterstitialType::Success);
    sdk->addBannerEvent(0);
    sdk->addNativeEvent(0);
    sdk->addNativeEvent(5);
    EXPECT_THAT(takeCalls(), ElementsAre("showNative(5)"));
}

TEST_F(SDKUtilTest, InterstitialsArePacedAndConsentComesFirst) {
    const std::string ad = "showInters(Interstitial_Success)";
    const std::string form = "showPrivacyOptionsForm(Interstitial_Success)";
    const struct {
        int every;
        bool settled, formLoads;
        std::vector<std::string> afterThreeLevels;
    } cases[] = {{1, true, true, {ad, ad, ad}},
                 {2, false, false, {ad, ad}},
                 {0, true, false, {ad}},
                 {2, false, true, {form, "showPrivacyOptionsForm()", form}}};
    // With an ad every 2 levels, the first and third of three levels show one. If consent is open
    // and the form can load, the form takes the ad's place there, and the level between gets a
    // form that names no ad. An interval of 0 gives one ad in three levels, not a division by
    // zero.
    for (const auto& [every, settled, formLoads, afterThreeLevels] : cases) {
        key::levelsPerInterstitial.set(every);
        game.host().setAnswer("isCMPStatus", settled);
        game.host().setAnswer("isLoadCMP", formLoads);
        // The count lives in the singleton and would otherwise run on from the case before.
        sdk->pacingCount = 0;
        for (int level = 0; level < 3; ++level) sdk->paceAfterLevel(InterstitialType::Success);
        EXPECT_EQ(takeCalls(), afterThreeLevels);
    }
}

TEST_F(SDKUtilTest, AnalyticsLeaveOutCommandsAndLevelsBeyondTheMap) {
    // Levels 0 and 2001 are not reported at all, and 9 gets one event more than 8.
    for (int level : {0, 2001, 8, 9}) sdk->startLevel(level);
    sdk->addUserEvent("TermsofUse", "TermsofUse");
    sdk->addUserEvent("use", "daoju_move3");
    sdk->dataPoint("before the first day is known");
    // The data point before this one sends nothing. This one goes out with old- in front and is
    // cut so that the whole comes to 31 characters.
    sdk->dataPoint("a name that is longer than the host takes");
    EXPECT_THAT(takeCalls(),
                ElementsAre("UMStartLevel(8)", "FirebaselogEvent(level_start, level, 8, )",
                            "UMStartLevel(9)", "FirebaselogEvent(level_start, level, 9, )",
                            "FirebaselogEvent(level_start_9_above, level, 9, )",
                            "UMUserAgent(TermsofUse, TermsofUse)", "UMUserAgent(use, daoju_move3)",
                            "FirebaselogEvent(use, , daoju_move3, )",
                            "dataPoint(old-a name that is longer than , 1, 1)"));
}

TEST_F(SDKUtilTest, TheCloudGetsOnlyASavedDocumentOfALoggedInPlayer) {
    launchWith();
    game.host().setAnswer("isLogin", true);
    // No document has been saved yet, so there is nothing to send. Of the three requests only the
    // second meets both conditions, a saved document and a login.
    sdk->firebaseSaveDate();
    PropSystem::getInstance()->SaveData();
    sdk->firebaseSaveDate();
    game.host().setAnswer("isLogin", false);
    sdk->firebaseSaveDate();
    EXPECT_THAT(takeCalls(), ElementsAre(testing::StartsWith(R"(firebaseSaveDate({"_maxlevel")")));
}

}  // namespace
