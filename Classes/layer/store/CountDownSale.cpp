#include "Classes/layer/store/CountDownSale.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/scene/LevelScene.h"

namespace {

// By `LevelScene::sale_index`.
constexpr Sale kSales[kOfferSeconds.size()] = {
    {"csb/hot_sale.csb", PurchaseItem::HotSale, Reward{.tools = {1, 1, 1}, .coins = 500},
     key::hotOfferBought, "hot_buy_success"},
    {"csb/noad_sale.csb", PurchaseItem::NoAdSale, Reward{.coins = 5000}, key::noAdOfferBought,
     "noad_buy_success"},
    {"csb/limited_sale.csb", PurchaseItem::LimitedSale,
     Reward{.tools = {1, 1, 1}, .outTools = {1, 1, 1}, .coins = 2000}, key::limitedOfferBought,
     "limited_buy_success"},
};

void showNextOffer(MainLayer& home) {
    home.initTime();
    if (key::hotOfferBought.get() && key::noAdOfferBought.get() && key::limitedOfferBought.get()) {
        home.cleanBtn(HomeButton::TimedOffer);
    }
}

}  // namespace

bool CountDownSale::init() {
    m_index = LevelScene::sale_index;
    if (m_index < 0 || m_index >= std::ssize(kSales) || !BaseLayer::init()) return false;
    initUi();
    return true;
}

void CountDownSale::initUi() {
    open(kSales[m_index], showNextOffer);
    m_clock = m_root->child("bg/time");
    if (kOfferSeconds[m_index] <= LevelScene::inittime) return m_clock->setVisible(false);
    updata();
    schedule(&CountDownSale::updata, 1);
}

void CountDownSale::updata() {
    // Once the home page has moved on, the time that it keeps is another offer's.
    const int left =
        LevelScene::sale_index == m_index ? kOfferSeconds[m_index] - LevelScene::inittime : 0;
    if (left > 0) {
        m_clock->child<Label>("text")->setText(minutesText(left));
        return;
    }
    m_clock->setVisible(false);
    unschedule(&CountDownSale::updata);
    if (MainLayer* home = LevelScene::homePage()) home->initTime();
}
