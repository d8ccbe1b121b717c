#include "Classes/layer/store/ShopLayer.h"

#include <algorithm>

#include "Classes/layer/map/PageBackdrop.h"
#include "Classes/layer/store/Goods.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

// From the top of the list down. A bundle's row is named after its product.
constexpr int kBundles[] = {PurchaseItem::RemoveAds, PurchaseItem::SuperSale,
                            PurchaseItem::SpecialSale, PurchaseItem::LuxurySale,
                            PurchaseItem::MegaSale};
constexpr float kBundleRowHeight = 300;
constexpr float kTopBarEdge = 524;  // above the middle of the window

std::optional<Purchase> bundleOf(int item) {
    if (std::ranges::count(kBundles, item) == 0) return std::nullopt;
    const Reward bundle = readBundle(productName(item));
    const auto grant = [item, bundle] {
        if (item == PurchaseItem::SuperSale) key::superSaleBought.set(true);
        bundle.grantItems();
    };
    return Purchase{item, bundle.coins, grant};
}

}  // namespace

bool ShopLayer::init() {
    initUi();
    // Other screens end the ads too, and nobody should pay for that twice.
    schedule(&ShopLayer::updateRows, 1);
    return true;
}

void ShopLayer::initUi() {
    Layout* root = add(Layout::load("csb/shop_layer_0.csb"), 0, windowSize().centre());
    addPagePosts(this);
    m_list = root->child<ScrollView>("ScrollView");
    m_list->setSwallowsTouches(false);
    m_sizeOfAllRows = m_list->container()->size();
    fitToWindow(root);
    updateRows();

    for (int item : kBundles) {
        MyUtils::onTap(m_list->child(productName(item))->child<Button>("Button_pay"),
                       [this, item] { buyBundle(item); });
    }
    sellCoinPacks(this, m_list, MyUtils::TouchCallBack,
                  std::bind_front(&ShopLayer::buySuccess, this));
}

// In a narrow window the list stays under the top bar, and grows by the room that shrinking frees.
void ShopLayer::fitToWindow(Node* root) {
    const float fit = MyUtils::narrowScale();
    root->setScale(fit);
    shift(root, Vec2{0, kTopBarEdge * (1 - fit)});
    root->child("bg1")->setScale(shopBackdropScale());
    if (Node* board = root->child("bg2"); fit < 1) {
        board->setScale(board->scale().x, shopBackdropScale());
    }
    Size view = m_list->size();
    view.height += kDesignSize.height * (1 - fit) - SDKUtil::getInstance()->bannerHeight;
    m_list->setSize(view);
}

// The two rows that sell only once are the topmost, so a shorter list simply cuts them off.
void ShopLayer::updateRows() {
    Node* removeAds = m_list->child(productName(PurchaseItem::RemoveAds));
    Node* superSale = m_list->child(productName(PurchaseItem::SuperSale));
    removeAds->setVisible(!SDKUtil::getInstance()->noAds);
    superSale->setVisible(!key::superSaleBought.get());
    if (!superSale->isVisible()) removeAds->setPosition(superSale->position());

    Size rows = m_sizeOfAllRows;
    for (const Node* row : {removeAds, superSale}) {
        if (!row->isVisible()) rows.height -= kBundleRowHeight;
    }
    // Resizing cuts a bounce short.
    if (rows != m_list->container()->size()) m_list->setInnerSize(rows);
}

void ShopLayer::setScrollTouchable(bool on) {
    m_list->setTouchable(on);
}

void ShopLayer::buyBundle(int item) {
    SDKUtil::getInstance()->buyCoin(this, std::bind_front(&ShopLayer::getReward, this), item,
                                    bundleOf);
    SDKUtil::getInstance()->addUserEvent("event", productName(item));
}

void ShopLayer::getReward(int item, int) {
    holdBusyForFlyIn(this);
    updateRows();
    readBundle(productName(item)).flyIn();
    SDKUtil::getInstance()->addUserEvent("bonus", format("libao_pay_%s", productName(item)));
    if (LevelScene* map = LevelScene::myLevelScene) map->turnToPage(LevelScene::kHomePage);
}

void ShopLayer::buySuccess(int item, int) {
    SDKUtil::getInstance()->hideNative(kStoreNativeAd);
    announcePurchase();
    holdBusyForFlyIn(this);
    Reward{.coins = coinsInPack(item)}.flyIn();
}
