/*
 * Sells the timed offer that LevelScene::sale_index points at and counts its time down every
 * second. The time left is the offer's length less LevelScene::inittime: 840 seconds into the
 * first offer's 900, 60 are left.
 */
#include "Classes/layer/store/CountDownSale.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/widgets/Countdowns.h"
#include "Classes/scene/LevelScene.h"

namespace {

void showNextOffer(MainLayer& home) {
    home.initTime();
    if (key::hotOfferBought.get() && key::noAdOfferBought.get() && key::limitedOfferBought.get()) {
        home.cleanBtn(HomeButton::TimedOffer);
    }
}

}  // namespace

bool CountDownSale::init() {
    // Kept in the popup, because sale_index may move to another offer while this one is open.
    m_index = LevelScene::sale_index;
    if (m_index < 0 || m_index >= std::ssize(kTimedOffers) || !BaseLayer::init()) return false;
    initUi();
    return true;
}

void CountDownSale::initUi() {
    open(kTimedOffers[m_index], showNextOffer);
    m_clock = m_root->child("bg/time");
    // An offer whose time is already up opens without a clock and without a tick.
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
    // Stopping the tick means that initTime is called once here and not every second.
    unschedule(&CountDownSale::updata);
    if (MainLayer* home = LevelScene::homePage()) home->initTime();
}
