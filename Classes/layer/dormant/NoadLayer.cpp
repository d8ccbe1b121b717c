/*
 * Sells the rows of one table, each joining a button to a store item and its goods. The goods are
 * handed over by the grant closure that goes along with the purchase, while getReward only reports
 * the sale, shows the goods and closes. A change to what is sold therefore belongs in the table.
 */
#include "Classes/layer/dormant/NoadLayer.h"

#include <algorithm>

#include "Classes/layer/store/Goods.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/MyLabel.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{50, 70};
constexpr int kCoverOpacity = 150;

struct Offer {
    const char* button;
    int item;
    Reward goods;
};

constexpr Offer kOffers[] = {
    {"Button_2", PurchaseItem::Coins250, kNoAdsHandful},
    {"Button_3", PurchaseItem::SettingsNoAds, kNoAdsBundle},
};

}  // namespace

bool NoadLayer::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    return true;
}

void NoadLayer::initUi() {
    popIn("csb/noad_layer.csb", kOpening);
    Node* panel = m_root->child("kuankuang_1");
    onTap(panel->child<Button>("Button_x"), [this] { close(); });
    for (const Offer& offer : kOffers) {
        // The closures keep a reference to the row, which stays valid because the table lives as
        // long as the program.
        onTap(panel->child<Button>(offer.button), [this, &offer] {
            SDKUtil::getInstance()->buyCoin(
                this, &NoadLayer::getReward,
                {.item = offer.item, .grant = [&offer] { offer.goods.grant(); }});
        });
    }
}

void NoadLayer::getReward(int item, int) {
    const auto* offer = std::ranges::find(kOffers, item, &Offer::item);
    // An item that is not in the table belongs to no offer here and is ignored.
    if (offer == std::end(kOffers)) return;
    SDKUtil::getInstance()->addUserEvent("bonus", "super_buy_success");
    // The event above is sent even if the popup is already closing; only the show is skipped.
    if (isClosing()) return;

    holdBusy(this);
    const std::vector<ShownItem> items = coinsAndToolsOf(offer->goods);
    // One interval of cover for each item, so three items keep the screen covered for three
    // intervals.
    coverFor(this, kItemInterval * static_cast<float>(items.size()), kCoverOpacity);
    showItems(this, items, {.sound = "music/get_prop.mp3", .font = gameFont(32, {kTextBrown, 2})},
              [this] {
                  releaseBusy(this);
                  close();
              });
}

void NoadLayer::close() {
    blockTouches();
    playClosing(kClosing, [this] { remove(); });
}

void NoadLayer::onExit() {
    // The reference is weak: if the settings popup is gone by now, there is nothing to show again.
    if (!m_frontLayer) return;
    m_frontLayer->setVisible(true);
    if (Node* opener = m_frontLayer->find("set_root/shezhijiem_1/Button_ad")) {
        opener->setVisible(false);
    }
}
