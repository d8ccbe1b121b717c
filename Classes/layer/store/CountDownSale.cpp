#include "Classes/layer/store/CountDownSale.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/TimeRecorder.h"

struct CountDownSale::Offer {
    int seconds;
    Sale sale;
};

namespace {

void showNextOffer(MainLayer& home) {
    home.initTime();
    if (key::hotOfferBought.get() && key::noAdOfferBought.get() && key::limitedOfferBought.get()) {
        home.cleanBtn(HomeButton::TimedOffer);
    }
}

}  // namespace

bool CountDownSale::init() {
    // By `LevelScene::sale_index`.
    static constexpr Offer kOffers[] = {
        {900,
         {"csb/hot_sale.csb", PurchaseItem::HotSale, Reward{.tools = {1, 1, 1}, .coins = 500},
          key::hotOfferBought, "hot_buy_success"}},
        {3600,
         {"csb/noad_sale.csb", PurchaseItem::NoAdSale, Reward{.coins = 5000}, key::noAdOfferBought,
          "noad_buy_success"}},
        {1800,
         {"csb/limited_sale.csb", PurchaseItem::LimitedSale,
          Reward{.tools = {1, 1, 1}, .outTools = {1, 1, 1}, .coins = 2000}, key::limitedOfferBought,
          "limited_buy_success"}},
    };

    m_index = LevelScene::sale_index;
    if (m_index < 0 || m_index >= std::ssize(kOffers) || !BaseLayer::init()) return false;
    initUi(kOffers[m_index]);
    return true;
}

void CountDownSale::initUi(const Offer& offer) {
    open(offer.sale, showNextOffer);
    m_duration = offer.seconds;
    m_clock = m_root->child("bg/time");
    if (m_duration <= LevelScene::inittime) return m_clock->setVisible(false);
    updata();
    schedule(&CountDownSale::updata, 1);
}

void CountDownSale::updata() {
    // Once the home page has moved on, the time that it keeps is another offer's.
    const int left = LevelScene::sale_index == m_index ? m_duration - LevelScene::inittime : 0;
    if (left > 0) {
        m_clock->child<Label>("text")->setText(
            format("%02d:%02d", left / kSecondsPerMinute, left % kSecondsPerMinute));
        return;
    }
    m_clock->setVisible(false);
    unschedule(&CountDownSale::updata);
    if (MainLayer* home = LevelScene::homePage()) home->initTime();
}
