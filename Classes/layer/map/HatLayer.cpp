/*
 * Sells and tries on costumes while the pet's page, which lies outside this drawer, wears the
 * result. A costume is one number, category times kCostumesPerCategory plus its place in the row,
 * and that number is the list item's tag, the key to its price and the argument of select and buy.
 * updatalist builds the items of one category, and refreshItems repaints them after a change. A
 * purchase by coins or by video ends in unlockAndWear, but the video's result may come back when
 * the drawer is already gone.
 */
#include "Classes/layer/map/HatLayer.h"

#include <algorithm>

#include "Classes/layer/map/PetLayer.h"
#include "Classes/layer/store/ShopLayer2.h"
#include "Classes/layer/widgets/Costume.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/PropSystem.h"

namespace {

constexpr Frames kOpening{0, 30};
constexpr Frames kClosing{80, 95};
constexpr int kItemsInView = 4;
constexpr Vec2 kLeftEdge{0, 0.5f};

// The prices in coins, by category and item. The scarves have yet to be stocked.
constexpr int kForVideo = 0;
// Ends a row's stock. Slots left unfilled in a row are zero, which equals kForVideo, so without
// this mark they would count as costumes for a video.
constexpr int kEnd = -1;
constexpr int kCategories = 4;
constexpr int pay_hat[kCategories][kCostumesPerCategory] = {
    {kForVideo, kForVideo, kForVideo, kForVideo, kForVideo, kForVideo, kEnd},
    {2000, 1000, 1200, 1500, 1500, 2200, kEnd},
    {kEnd},
    {kEnd},
};

// Counts the entries before kEnd, which gives 6, 6, 0 and 0 for the four categories.
int stockOf(int category) {
    return static_cast<int>(std::ranges::find(pay_hat[category], kEnd) - pay_hat[category]);
}

// Undoes the numbering: kCostumesPerCategory + 2 is row 1, place 2, and costs 1200. The costume
// must lie within its row's stock, as the place after it yields kEnd.
int priceOf(int costume) {
    return pay_hat[costume / kCostumesPerCategory][costume % kCostumesPerCategory];
}

// "hat3_ad_get". The reports know every category but the first as scarves.
std::string eventName(int costume, const char* what) {
    return format("%s%d_%s", costume < kCostumesPerCategory ? "hat" : "scarf",
                  costume % kCostumesPerCategory + 1, what);
}

// The tabs' names count from 1, whereas their pictures in updatalist count from 0.
std::string tabName(int category) {
    return format("Button_%d", category + 1);
}

// Ownership is checked as well, so a stored choice that the player does not own never shows as
// worn. Numbers up to kLastHat are compared with the hat in use, the others with the second slot.
bool isWorn(int costume) {
    const DataManager* data = DataManager::getInstance();
    return ownsCostume(costume) &&
           costume == (costume <= kLastHat ? data->getUseHat() : data->getUseWei());
}

const char* markerOf(int costume) {
    if (ownsCostume(costume)) return "pet/xuanzhuang/xuanzegou.png";
    return priceOf(costume) == kForVideo ? "pet/xuanzhuang/ads.png" : "pet/xuanzhuang/suo.png";
}

void showState(Node* item, int costume) {
    const bool owned = ownsCostume(costume);
    const bool forVideo = priceOf(costume) == kForVideo;
    auto* picture = item->child<ImageView>("sp_hat");
    picture->setPicture(costumePicture(costume));
    picture->setGrey(!owned);
    item->child("biaoqian")->setVisible(owned);

    auto* marker = item->child<ImageView>("tips");
    marker->setPicture(markerOf(costume));
    // An owned costume shows its tick only while worn. Of the others, those sold for coins show
    // the lock, while those for a video are already marked by the picture on their button.
    marker->setVisible(owned ? isWorn(costume) : !forVideo);

    auto* buyButton = item->child<Button>("Button_get");
    buyButton->setVisible(!owned);
    // Never set back to the coin picture, which holds because an item keeps its costume for life
    // and updatalist makes new items for another category.
    if (forVideo) buyButton->setPicture("pet/xuanzhuang/btn_video.png");
    auto* price = buyButton->child<Label>("Text_1");
    price->setNumber(priceOf(costume));
    price->setVisible(!forVideo);
}

// The common end of both ways to get a costume; `event` is the only difference between them in the
// reports. The caller has to have settled the price first.
void unlockAndWear(int costume, const char* event) {
    DataManager::getInstance()->setHat(costume, 1);
    PropSystem::getInstance()->SaveData();
    LevelScene::petPage()->setskin(costume);
    SDKUtil::getInstance()->addUserEvent("bonus", eventName(costume, event));
}

}  // namespace

bool HatLayer::init() {
    if (!BaseLayer::init()) return false;
    setLayerFade();
    popIn("csb/hatLayer.csb", kOpening);
    m_root->setPosition(windowSize().at(0.5f, 0.25f) - Vec2(0, 100));
    m_panel = m_root->child("bg");
    m_list = m_panel->child<ListView>("ListView_1");
    m_list->setScrollBar(kRust);
    // Needs m_panel and m_list, so it follows both.
    initArrows();

    MyUtils::onTap(m_panel->child<Button>("Button_x"), [this] { close(); });
    for (int category = 0; category < kCategories; ++category) {
        auto* tab = m_panel->child<Button>(tabName(category));
        // Categories without stock keep their tab hidden, which leaves the first two in view.
        tab->setVisible(stockOf(category) > 0);
        MyUtils::onTap(tab, [this, category] { updatalist(category); });
    }
    updatalist(0);
    return true;
}

void HatLayer::initArrows() {
    const auto initArrow = [this](const char* name, Vec2 outward) {
        auto* arrow = m_panel->child<Widget>(name);
        // The arrow drifts 10 units outwards while it fades. Putting it back at the end of each
        // round keeps the drift from adding up.
        arrow->run(forever(sequence(fadeIn(0.5f), together(moveBy(0.5f, outward), fadeOut(0.5f)),
                                    placeAt(arrow->position()))));
        const auto jump = [this, toEnd = outward.x > 0] {
            // Puts the fourth item from the end at the left edge, so that the last four fill the
            // view: with 6 items that is item 2. The arrows are set here too, so they do not
            // depend on a scroll event.
            m_list->jumpToItem(toEnd ? m_list->itemCount() - kItemsInView : 0, kLeftEdge,
                               kLeftEdge);
            showArrows(toEnd, !toEnd);
        };
        MyUtils::onTap(arrow, jump, nullptr);
        return arrow;
    };
    m_leftArrow = initArrow("jaintouzuo", {-10, 0});
    m_rightArrow = initArrow("jiantouyou", {10, 0});
    m_list->onScroll([this](ScrollEvent event) { scrollTouchCallback(event); });
}

void HatLayer::showArrows(bool left, bool right) {
    m_leftArrow->setVisible(left);
    m_rightArrow->setVisible(right);
}

void HatLayer::scrollTouchCallback(ScrollEvent event) {
    // In mid-scroll both ways are open; reaching an end then hides the arrow that points past it.
    if (event == ScrollEvent::Began) showArrows(true, true);
    if (event == ScrollEvent::ReachedStart) showArrows(false, true);
    if (event == ScrollEvent::ReachedEnd) showArrows(true, false);
}

void HatLayer::updatalist(int category) {
    m_category = category;
    // The new list starts without a bright frame, even if the costume last tried on belongs to
    // this category.
    m_selected = kNoCostume;
    for (int tab = 0; tab < kCategories; ++tab) {
        m_panel->child<Button>(tabName(tab))
            ->setPicture(format(
                tab == category ? "pet/xuanzhuang/pian%d_0.png" : "pet/xuanzhuang/pian%d_1.png",
                tab));
    }

    m_list->clear();
    for (int index = 0; index < stockOf(category); ++index) {
        const int costume = category * kCostumesPerCategory + index;
        auto* item = dynamic_cast<Button*>(m_list->append(m_root->instantiate("btnhat")));
        if (!item) return;
        item->setName(format("hat_%d", costume));
        // refreshItems reads the costume back from this tag, so it must be set before the refresh
        // below.
        item->setTag(costume);
        item->setVisible(true);
        MyUtils::onTapUnlessBusy(item, [this, costume] { select(costume); });
        MyUtils::onTapUnlessBusy(item->child<Button>("Button_get"),
                                 [this, costume] { buy(costume); });
    }
    refreshItems();
    m_list->jumpToItem(0);
    showArrows(false, true);
}

// Repaints the items in place, which keeps the player's scroll position where a rebuild by
// updatalist would lose it.
void HatLayer::refreshItems() {
    for (int index = 0; index < m_list->itemCount(); ++index) {
        auto* item = dynamic_cast<Button*>(m_list->item(index));
        if (!item) continue;
        showState(item, item->tag());
        item->setPicture(item->tag() == m_selected ? "pet/xuanzhuang/xuanzekuang.png"
                                                   : "pet/xuanzhuang/kuang1.png");
    }
}

// Trying on needs no ownership and stores nothing here; only the pet's look and the frame change.
void HatLayer::select(int costume) {
    LevelScene::petPage()->setskin(costume);
    m_selected = costume;
    refreshItems();
}

void HatLayer::buy(int costume) {
    // The pet's gift may have brought it since the list was drawn.
    if (ownsCostume(costume)) return select(costume);
    if (priceOf(costume) == kForVideo) return watchFor(costume);
    PropSystem* props = PropSystem::getInstance();
    // With 1199 coins and a price of 1200 the coin shop opens and nothing is spent. The costume
    // has to be tapped again after a purchase there.
    if (props->money < priceOf(costume)) return showShop();
    props->spendCoins(priceOf(costume));
    unlockAndWear(costume, "coin_buy");
    m_selected = kNoCostume;
    refreshItems();
}

// The pet's page waits for the video, as it outlasts this shop.
void HatLayer::watchFor(int costume) {
    // The shop is passed on as a weak reference, so closing it during the video leaves videoResult
    // with null rather than a dead pointer.
    offerVideo(LevelScene::petPage(), {VideoType::HatFree, eventName(costume, "ad_click")},
               ToastSpot{m_panel, m_panel->size().at(0.5f, 1)}.above(),
               [costume, shop = Weak<HatLayer>(this)] { videoResult(costume, shop); });
}

// The costume is granted before the shop is looked at, so the player gets it even if the drawer
// has closed meanwhile.
void HatLayer::videoResult(int costume, HatLayer* shop) {
    unlockAndWear(costume, "ad_get");
    LevelScene::petPage()->videoResult();
    if (!shop) return;
    shop->m_selected = kNoCostume;
    const int category = costume / kCostumesPerCategory;
    // If another tab was opened in the meantime, the list returns to the category of the costume
    // just won.
    if (shop->m_category != category) shop->updatalist(category);
    shop->refreshItems();
}

void HatLayer::showShop() {
    openPopup(LevelScene::myLevelScene, ShopLayer2::create(), PopupTag::CoinShop);
}

void HatLayer::close() {
    blockTouches();
    LevelScene::petPage()->makeRoomForShop(false);
    // The pet's skin is set up anew only when the closing animation is over, and before the drawer
    // is removed.
    playClosingBusy(kClosing, [this] {
        LevelScene::petPage()->initSkin();
        remove();
    });
}
