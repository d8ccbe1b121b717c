/*
 * Sells lives for coins through a table of offers, and gives one for a video. A purchase runs
 * through buy, which checks, takes the coins and calls the row's own method; that method grants
 * the goods and hands over to showLives, which closes the popup.
 */
#include "Classes/layer/flow/LifeLayer.h"

#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/PropSystem.h"

namespace {

constexpr Frames kOpening{0, 45};

}  // namespace

struct LifeLayer::CoinOffer {
    const char* button;
    int price;
    const char* tapEvent;
    // Lets buy treat the rows alike: the checks and the payment are shared, and only the goods
    // differ.
    void (LifeLayer::*give)();
};

bool LifeLayer::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    SDKUtil::getInstance()->addUserEvent("event", "life_show");
    return true;
}

void LifeLayer::initUi() {
    // Static, because the tap handlers keep references to the rows after initUi has returned.
    static constexpr CoinOffer kOffers[] = {
        {"Button_1", kLivesPackPrice, "life_buy", &LifeLayer::GetLife5point},
        {"Button_2", kEndlessLivesPrice, "life_1huor_buy", &LifeLayer::GetLife1Hours},
    };

    popIn("csb/life_layer.csb", kOpening);
    Node* panel = m_root->child("bg");
    onTap(panel->child<Button>("Button_x"), [this] { close(); });
    for (const CoinOffer& offer : kOffers) {
        onTap(panel->child<Button>(offer.button), [this, &offer] { buy(offer); });
    }
    auto* videoButton = panel->child<Button>("Button_3");
    addVideoSparkle(videoButton, "animation2", 0.65f);
    onTap(videoButton, [this] { offerLifeVideo("life_ad_click", [this] { videoResult(); }); });
}

void LifeLayer::buy(const CoinOffer& offer) {
    if (isClosing()) return;
    SDKUtil::getInstance()->addUserEvent("event", offer.tapEvent);
    PropSystem* props = PropSystem::getInstance();
    // Coins are checked before lives, so a player with 200 coins is led to the shop for the pack
    // at 300, even with full lives. Exactly 300 is enough. Nothing is spent until both checks have
    // passed, and full lives refuse the unlimited hour too.
    if (props->money < offer.price) return showShop();
    if (refuseWhenFull()) return;
    props->spendCoins(offer.price);
    (this->*offer.give)();
    SDKUtil::getInstance()->FireSpendCurrency("item_life", "coin", offer.price);
}

void LifeLayer::GetLife5point() {
    grantLives(kLivesInPack);
    showLives({kLifePicture, timesText(kLivesInPack)});
}

void LifeLayer::GetLife1Hours() {
    Reward{.unlimitedSeconds = kEndlessLivesSeconds}.grant();
    showLives({kUnlimitedPicture, "1h"});
}

void LifeLayer::videoResult() {
    SDKUtil::getInstance()->addUserEvent("bonus", "life_ad_get");
    grantLives(kLivesForVideo);
    showLives({kLifePicture, timesText(kLivesForVideo)});
}

void LifeLayer::showShop() {
    // On the hard track the popup only closes, and no shop takes its place.
    if (isHardStage()) return close();
    showShopInstead(liveScene());
}

void LifeLayer::close() {
    Close();
    popOut([this] { remove(); });
}
