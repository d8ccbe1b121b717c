/*
 * Carries one sale from opening to reward. open ties the buy button to buyCoin with a callback
 * that grants the items, and getReward then plays the fly-in and closes the popup.
 */
#include "Classes/layer/store/SalePopup.h"

#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{70, 90};

}  // namespace

void SalePopup::open(const Sale& sale, void (*updateHome)(MainLayer&)) {
    // Only the address is kept, so the sale has to outlive the popup, as the constant tables do.
    m_sale = &sale;
    AudioUtils::playSound("music/pack_open.mp3");
    popIn(sale.layout, kOpening);

    // Captures a copy of the sale and not `this`, so it can still run when the popup is gone.
    const auto grant = [sale, updateHome] {
        sale.bought.set(true);
        // The hot sale is the one purchase here that leaves this flag alone.
        if (sale.item != PurchaseItem::HotSale) key::anythingBought.set(true);
        sale.reward.grantItems();
        if (MainLayer* home = LevelScene::homePage()) updateHome(*home);
    };
    onTap(m_root->child<Button>("bg/Button_1"), [this, grant] {
        SDKUtil::getInstance()->buyCoin(this, &SalePopup::getReward,
                                        {m_sale->item, m_sale->reward.coins, grant});
    });
    onTap(m_root->child<Button>("bg/Button_close"), [this] { closeBusy(kClosing); });
    joinQueue();
}

void SalePopup::getReward(int, int) {
    SDKUtil::getInstance()->addUserEvent("bonus", m_sale->boughtEvent);
    m_sale->reward.flyIn();
    closeBusy(kClosing, true);
}
