/*
 * One of the two setTools stores the slot, which from then on selects the row of the offer table,
 * the pictures and the events. Coin purchases run through spend(), which either completes the
 * whole trade or opens the shop and changes nothing. A pack goes through the store, with packOf
 * saying what the item holds and getReward paying its coins and showing the contents. Each
 * completed purchase ends in Close(), while a watched video leaves the popup open so that the new
 * coins can be spent.
 */
#include "Classes/layer/flow/PropLayer.h"

#include <algorithm>

#include "Classes/layer/widgets/Coins.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{60, 80};
constexpr int kCoinBarZ = 501;
constexpr int kFirstShopLevel = 8;
constexpr int kCoverOpacity = 100;
constexpr const char* kPrizeSound = "music/get_coin.mp3";

// Gives the index in kToolOffers, HammerPack being 1, or the table's length for an item that isn't
// in it. Callers have to rule out that last value before indexing.
int slotOfPack(int item) {
    return std::ranges::find(kToolOffers, item, &ToolOffer::packItem) - kToolOffers;
}

std::optional<Purchase> packOf(int item) {
    const int slot = slotOfPack(item);
    if (slot == std::ssize(kToolOffers)) return std::nullopt;
    // Holds the seven boosters and the unlimited hour but no coins; those are named separately in
    // the Purchase, and getReward pays them. The lambda copies the pack, so it stays valid after
    // this function returns.
    Reward pack{.unlimitedSeconds = kPackUnlimitedSeconds};
    pack.tools[slot] = kToolsInPack;
    return Purchase{item, kToolOffers[slot].packCoins, [pack] { pack.grant(); }};
}

constexpr float kVideoButtonY = 200;
constexpr float kVideoShowSeconds = 2.2f;
const ShowStyle kVideoShow{.raysHold = 2,
                           .itemHold = 1.9f,
                           .peakScale = 1.45f,
                           .restScale = 1.25f,
                           .settleSeconds = 0.1f,
                           .raysZ = 21,
                           .itemZ = 521,
                           .sound = kPrizeSound};

}  // namespace

bool PropLayer::init() {
    if (!BaseLayer::init()) return false;
    SDKUtil::getInstance()->showIconsAd();
    return true;
}

// Slots count from 0 and pictures from 1, so slot 0 shows tool_1.png while its event is
// prop_show_0. The slot indexes the table unchecked.
void PropLayer::setTools(int slot) {
    m_slot = slot;
    openPanel("csb/prop_layer_2.csb", format("prop_show_%d", slot));
    m_panel->child<ImageView>("tool")->setPicture(format("prop/tool_%d.png", slot + 1));
    m_panel->child<ImageView>("libao")->setPicture(format("prop/libao%d.png", slot + 1));
    m_panel->child<ImageView>("biaoti")->setPicture(format("prop/biaoti%d.png", slot + 1));

    const ToolOffer& offer = kToolOffers[slot];
    onTap(m_panel->child<Button>("Button_2"), [this] { Close(); });
    onTapUnlessBusy(priceButton("Button_1", std::to_string(offer.price)), [this] { buyTool(); });
    onTapUnlessBusy(priceButton("Button_3", offer.packPrice), [this] { buyPack(); });
}

void PropLayer::setTools(int slot, std::function<void(int)> bought) {
    m_slot = slot;
    m_bought = std::move(bought);
    // The button callbacks below keep a reference to this offer; that holds because the table has
    // static storage.
    const OutToolOffer& offer = kOutToolOffers[slot];
    openPanel("csb/prop_layer.csb", format("out_prop_show_%d", slot));
    m_panel->child<ImageView>("tool")->setPicture(format("prop/out_tool_%d.png", slot + 1));
    auto* bundle = m_panel->child<ImageView>("out_libao");
    bundle->setPicture(format("prop/out_libao_%d.png", slot + 1));
    bundle->child<ImageView>("discount")->setPicture(format("prop/%doff.png", offer.percentOff));

    onTapUnlessBusy(m_panel->child<Button>("Button_2"), [this] { Close(); });
    onTapUnlessBusy(priceButton("Button_1", std::to_string(offer.priceOfOne)),
                    [this, &offer] { buyOutTools(kSingleBoosters, offer.priceOfOne); });
    onTapUnlessBusy(priceButton("Button_3", std::to_string(offer.priceOfThree)),
                    [this, &offer] { buyOutTools(kTripleBoosters, offer.priceOfThree); });
}

// The order matters: popIn provides m_root, from which m_panel is taken, and setTools looks up its
// pictures and buttons in m_panel afterwards.
void PropLayer::openPanel(const std::string& file, const std::string& shownEvent) {
    initTop();
    popIn(file, kOpening);
    m_panel = m_root->child("bg");
    SDKUtil::getInstance()->addUserEvent("event", shownEvent);
    hasVideo();
}

void PropLayer::initTop() {
    m_coinBar = add(CoinBar::create(), kCoinBarZ);
    m_coinBar->setTouchable(false);
    // Until level 8 is reached in normal mode the bar just displays the coins. Running short in
    // spend() opens the shop at any level.
    if (DataManager::getInstance()->getMaxLv(kNormalMode) < kFirstShopLevel) return;
    onTapUnlessBusy(
        m_coinBar, [this] { showShop(); }, MyUtils::TouchCallBack2);
}

void PropLayer::hasVideo() {
    Layout* offer =
        add(Layout::load("csb/video_free.csb"), 5, {windowSize().width / 2, kVideoButtonY});
    offer->setName("video_free");
    offer->loop(0, 100);
    auto* button = offer->child<Button>("Button_2");
    const ToastSpot toast = ToastSpot{offer, {0, button->position().y}}.below();
    MyUtils::onTapUnlessBusy(button, [this, toast] {
        offerVideo(this, {VideoType::Prop, "prop_ad_click"}, toast, [this] { videoResult(); });
    });
}

// The picture is named after the price, so that what is shown is what is charged.
Button* PropLayer::priceButton(const char* name, const std::string& price) {
    auto* button = m_panel->child<Button>(name);
    button->setPicture("prop/" + price + ".png");
    return button;
}

// Returns true when the coins are taken and the boosters added. The price is checked first, and
// saving comes after both changes, so the saved state never has one without the other.
bool PropLayer::spend(int price, int booster, int count, const std::string& itemName) {
    PropSystem* props = PropSystem::getInstance();
    if (props->money < price) {
        showShop();
        return false;
    }
    props->spendCoins(price);
    props->addBooster(booster, count);
    props->SaveData();
    SDKUtil::getInstance()->FireSpendCurrency(itemName, "coin", price);
    return true;
}

void PropLayer::buyTool() {
    if (!spend(kToolOffers[m_slot].price, m_slot, kSingleBoosters, format("item%d", m_slot + 1)))
        return;
    SDKUtil::getInstance()->addUserEvent("bonus", format("prop_buy_tool%d", m_slot + 1));
    Close();
}

void PropLayer::buyOutTools(int count, int price) {
    // Recorded before the coins are checked, so it also counts attempts that end in the shop;
    // buyTool records its event after paying.
    SDKUtil::getInstance()->addUserEvent("event", format("prop_buy_out_%d", m_slot));
    // Pre-level boosters follow the in-level ones in a single numbering, so slot 1 here is booster
    // kToolsPerFamily + 1.
    const int booster = PropSystem::kToolsPerFamily + m_slot;
    if (!spend(price, booster, count, format("out-item%d", m_slot + 1))) return;
    // Told before Close(), while the popup still stands; an empty callback is allowed.
    if (m_bought) m_bought(m_slot);
    Close();
}

void PropLayer::buyPack() {
    // packOf is a free function of the item alone, so working out what a pack holds doesn't depend
    // on the state of this popup.
    SDKUtil::getInstance()->buyCoin(this, std::bind_front(&PropLayer::getReward, this),
                                    kToolOffers[m_slot].packItem, packOf);
}

void PropLayer::getReward(int item, int) {
    SDKUtil::getInstance()->addUserEvent("bonus", format("libao_pay_%d", m_slot));
    // What is paid and shown follows the item that was bought, not m_slot. The item has to be one
    // of the packs in kToolOffers.
    const int slot = slotOfPack(item);
    const ToolOffer& offer = kToolOffers[slot];
    Reward{.coins = offer.packCoins}.grant();

    holdBusy(this);
    const std::vector<ShownItem> items{{kBoosterPictures[slot], timesText(kToolsInPack)},
                                       {kCoinPicture, timesText(offer.packCoins)},
                                       {kUnlimitedPicture, "1h"}};
    // The cover lasts as long as the show: one interval for each of the three items.
    coverFor(this, kItemInterval * items.size(), kCoverOpacity);
    showItems(this, items, {.sound = kPrizeSound}, [this] { Close(); });
}

void PropLayer::videoResult() {
    Reward{.coins = kBoosterVideoCoins}.grant();
    SDKUtil::getInstance()->addUserEvent("bonus", "prop_ad_get");
    SDKUtil::getInstance()->FireEarnCurrency("coin", kBoosterVideoCoins);

    // Hiding the offer limits the popup to one video each time it is opened.
    child("video_free")->setVisible(false);
    // The 30 coins are already granted; the bar holds them back for 2.2 seconds, so that they seem
    // to arrive with the coin being shown.
    m_coinBar->withhold(kBoosterVideoCoins, kVideoShowSeconds);
    coverFor(this, 2.1f, kCoverOpacity);
    showItem(this, {kCoinPicture, timesText(kBoosterVideoCoins)}, kVideoShow);
}

void PropLayer::showShop() {
    showShopInstead(liveScene(), kPopupZ + 1);
}

void PropLayer::Close() {
    fadeDimOut();
    // The video offer is a child of the popup and not of m_root, so the panel's closing frames
    // don't take it away.
    child("video_free")->setVisible(false);
    playClosingBusy(kClosing, [this] {
        SDKUtil::getInstance()->hideIconsAd();
        remove();
    });
}
