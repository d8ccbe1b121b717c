/*
 * Offers a single button, whose tap makes the popup busy, marks the gift as taken, tosses it and
 * closes.
 */
#include "Classes/layer/dormant/PreregistrantLayer.h"

#include "Classes/layer/widgets/GiftToss.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr Frames kOpening{0, 30};

}  // namespace

bool PreregistrantLayer::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    return true;
}

void PreregistrantLayer::initUi() {
    popIn("csb/Preregistrant.csb", kOpening);
    onTapUnlessBusy(m_root->child<Button>("bg/Button_claim"), [this] { getReward(); });
}

void PreregistrantLayer::getReward() {
    holdBusyForFlyIn(this);
    key::preregistrationGiftDue.set(false);
    // The counts are read from the gift itself, so picture and grant agree: 150 coins and one of
    // each of the first two boosters. The third is 0 and gets no picture.
    tossGift(kSignUpGift, {{{kCoinPicture, timesText(kSignUpGift.coins)},
                            {kBoosterPictures[0], timesText(kSignUpGift.tools[0])},
                            {kBoosterPictures[1], timesText(kSignUpGift.tools[1])}}});
    close();
}

void PreregistrantLayer::close() {
    popOut([this] { remove(); }, 0.1f);
}
