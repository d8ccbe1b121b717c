/*
 * Gathers what several store screens need. sellCoinPacks ties the buttons of the coin rows to
 * buyCoin, with coinPackOf to turn an item into a Purchase; readBundle turns a settings entry into
 * a Reward; celebrateCoins plays the show for bought coins.
 */
#include "Classes/layer/store/Goods.h"

#include <algorithm>

#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr const char* kBundleFile = "renwu.xml";

struct CoinPack {
    int item;
    int coins;
};
// The amount also names the row and the event: 1450 stands for "diban_1450" and "shop_buy_1450".
// Changing an amount therefore needs a row of the new name in the layout.
constexpr CoinPack kCoinPacks[] = {
    {PurchaseItem::Coins250, 250},     {PurchaseItem::Coins1450, 1450},
    {PurchaseItem::Coins6170, 6170},   {PurchaseItem::Coins14750, 14750},
    {PurchaseItem::Coins31250, 31250},
};

constexpr int kCoverOpacity = 150;
constexpr float kCoverSeconds = 2.2f;
// Runs 0.6 seconds longer than the darkening's own time, so touches stay blocked a little past it.
constexpr float kBlockedSeconds = 2.8f;

constexpr float kBackdropScale = 2;

// Gives nothing for an item that is no coin pack. The coins travel as the purchase's amount, and
// its callback only notes that something was bought.
std::optional<Purchase> coinPackOf(int item) {
    if (coinsInPack(item) == 0) return std::nullopt;
    return Purchase{item, coinsInPack(item), [] { key::anythingBought.set(true); }};
}

}  // namespace

Reward readBundle(const std::string& name) {
    const auto file = Document::loadPropertyList(kBundleFile);
    const auto entry = file ? file->getObject(name) : std::nullopt;
    // A file that did not load and a name that is not in it both end here, with an empty reward.
    if (!entry) {
        reportMissing(format("%s/%s", kBundleFile, name.c_str()));
        return {};
    }
    return rewardIn(*entry);
}

Reward rewardIn(const Document& entry) {
    const auto amount = [&](std::string_view kind) { return std::max(entry.getInt(kind), 0); };
    return {.tools = {amount("r_tool1"), amount("r_tool2"), amount("r_tool3")},
            .outTools = {amount("r_out_tool1"), amount("r_out_tool2"), amount("r_out_tool3")},
            .unlimitedSeconds = amount("r_lifetime"),
            .coins = amount("r_coin")};
}

void sellCoinPacks(Node* buyer, Node* rows, MyUtils::Feedback feedback,
                   const SDKUtil::BuyCallback& bought) {
    for (const CoinPack& pack : kCoinPacks) {
        // `bought` and `pack` are captured by value, since the taps come long after this function
        // and its loop have ended.
        const auto buy = [buyer, bought, pack] {
            SDKUtil* sdk = SDKUtil::getInstance();
            sdk->buyCoin(buyer, bought, pack.item, coinPackOf);
            // Counts the request, not the sale: it is sent whether or not the purchase goes
            // through.
            sdk->addUserEvent("event", format("shop_buy_%d", pack.coins));
        };
        MyUtils::onTap(rows->child<Button>(format("diban_%d/Button_pay", pack.coins)), buy,
                       feedback);
    }
}

int coinsInPack(int item) {
    const CoinPack* pack = std::ranges::find(kCoinPacks, item, &CoinPack::item);
    return pack == std::end(kCoinPacks) ? 0 : pack->coins;
}

void announcePurchase() {
    logLine("%sbuy success!%s", std::string(46, '=').c_str(), std::string(37, '=').c_str());
    AudioUtils::playSound("music/get_prop.mp3");
}

void celebrateCoins(Node* screen, int coins, Color outline, std::function<void()> shown) {
    coverFor(screen, kCoverSeconds, kCoverOpacity);
    removeAfter(kBlockedSeconds, screen->add(MyUtils::touchCover()));
    showItem(screen, {kCoinPicture, timesText(coins)},
             {.raysHold = 2, .itemHold = 2.1f, .raysZ = 21, .font = gameFont(32, {outline, 3})},
             std::move(shown));
    SDKUtil::getInstance()->FireEarnCurrency("coin", coins);
}

float shopBackdropScale() {
    const float stretch = MyUtils::stretch();
    return kBackdropScale * std::max(stretch, 1 / stretch);
}
