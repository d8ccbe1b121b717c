/*
 * Sells coin packs and a video's coins in a popup, and pays both straight into the purse. A
 * purchase or a finished video grants its coins first and only then starts its show, so the
 * payment doesn't depend on the show reaching its end. Closing plays the layout's timeline to its
 * last frame, and the removal that follows brings the opener back through `onExit`.
 */
#include "Classes/layer/store/ShopLayer2.h"

#include "Classes/layer/store/Goods.h"
#include "Classes/layer/widgets/Coins.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"

namespace {

constexpr Frames kOpening{0, 45};
constexpr Frames kClosing{100, 115};
// One above the coins of `burstCoins`, which lie at 20, so that they scatter from behind this
// picture.
constexpr int kCoinZ = 21;

}  // namespace

bool ShopLayer2::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    SDKUtil::getInstance()->addUserEvent(
        "event", LevelScene::myLevelScene ? "shop2_show_Level" : "shop2_show_Game");
    return true;
}

void ShopLayer2::onExit() {
    // The pointer is weak, so an opener that has gone in the meantime is skipped.
    if (m_frontLayer) m_frontLayer->setVisible(true);
}

void ShopLayer2::initUi() {
    // Shrinking about the centre lowers the top edge by half the height lost, and this lifts it
    // back: by 50 for a scale of 0.9 and a height of 1000.
    const float riseToTop = (1 - MyUtils::narrowScale()) * kDesignSize.height / 2;
    place("csb/shop_layer.csb", kOpening, {0, riseToTop});
    m_root->child("bg_5")->setScale(shopBackdropScale());

    onTapUnlessBusy(m_root->child<Button>("Button_x"), [this] { close(); });
    sellCoinPacks(this, m_root, TouchCallBack, std::bind_front(&ShopLayer2::buySuccess, this));
    onTap(m_root->child<Button>("freead/Button_free"), [this] {
        offerVideo(this, {VideoType::Shop, "shop_ad_click"}, {m_root}, [this] { videoResult(); });
    });
}

void ShopLayer2::buySuccess(int item, int) {
    const int coins = coinsInPack(item);
    Reward{.coins = coins}.grant();
    SDKUtil::getInstance()->hideNative(kStoreNativeAd);
    SDKUtil::getInstance()->addUserEvent("bonus", format("shop_buy_success%d", coins));
    announcePurchase();
    // A show that is cut short would never clear the busy flag.
    if (!isClosing()) holdBusy(this);
    celebrateCoins(this, coins, kRust, [this] { releaseBusy(this); });
}

void ShopLayer2::videoResult() {
    Reward{.coins = kCoinShopVideoCoins}.grant();
    SDKUtil::getInstance()->addUserEvent("bonus", "shop_ad_get");
    AudioUtils::playSound("music/get_prop.mp3");

    const Vec2 centre = windowSize().centre();
    flashRays(this, centre, 0.8f);
    Sprite* coin = add(createItem({kCoinPicture, timesText(kCoinShopVideoCoins)}), kCoinZ, centre);
    coin->setScale(0.4f);
    // The burst starts after 0.2 + 0.2 + 1.1 = 1.5 seconds, and the busy flag is released when its
    // last coin lands.
    coin->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1), delay(1.1f),
                       call([this] { burstCoins(this, [this] { releaseBusy(this); }); }),
                       shrinkTo(0.1f, 0.8f), removeSelf()));
}

void ShopLayer2::close() {
    // Comes first, so that nothing more can be tapped while the closing plays.
    blockTouches();
    m_root->child("Button_x")
        ->run(sequence(together(sequence(scaleTo(0.1f, 1.22f), scaleTo(0.1f, 0.5f)), fadeIn(0.2f)),
                       hide()));
    m_root->child("bg_5")->run(fadeOut(0.6f));
    fadeDimOut();
    playClosing(kClosing, [this] { remove(); });
}
