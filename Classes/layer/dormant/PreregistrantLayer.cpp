#include "Classes/layer/dormant/PreregistrantLayer.h"

#include "Classes/layer/widgets/GiftToss.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr Frames kOpening{0, 30};
constexpr Reward kGift{.tools = {1, 1, 0}, .coins = 150};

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
    LevelScene::rewarding = true;
    key::preregistrationGiftDue.set(false);
    tossGift(kGift, {{{kCoinPicture, timesText(kGift.coins)},
                      {kBoosterPictures[0], timesText(kGift.tools[0])},
                      {kBoosterPictures[1], timesText(kGift.tools[1])}}});
    close();
}

void PreregistrantLayer::close() {
    popOut([this] { remove(); }, 0.1f);
}
