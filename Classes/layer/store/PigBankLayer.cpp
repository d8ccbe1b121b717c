/*
 * Shows how full the piggy bank is and sells its coins once it holds 2000. The stored count is
 * read once in init, so the text, the bar and the check in buy agree for as long as the popup is
 * open. A purchase carries emptyBank as its callback; buySuccess then celebrates, and payOut hands
 * the coins to the map and closes.
 */
#include "Classes/layer/store/PigBankLayer.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/store/Goods.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/scene/ProgressBar.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{60, 80};
constexpr Vec2 kTickPosition{480, 480};

// Works on the stored keys and the home page alone, so it does not need the popup to be still
// there.
void emptyBank() {
    key::pigBankFullState.set(kPiggyBought);
    key::pigBankCoins.set(0);
    if (MainLayer* home = LevelScene::homePage()) home->cleanBtn(HomeButton::PiggyBank);
}

}  // namespace

bool PigBankLayer::init() {
    if (!BaseLayer::init()) return false;
    m_coins = key::pigBankCoins.get();
    initUi();
    joinQueue();
    return true;
}

void PigBankLayer::initUi() {
    place("csb/pigbanklayer.csb", kOpening);
    Node* panel = m_root->child("bg");
    auto* price = panel->child<Button>("Button_1");
    onTap(price, [this, price] { buy(price); });
    onTapUnlessBusy(panel->child<Button>("Button_x"), [this] { close(); });

    panel->child<Label>("Text_2")->setText(format("%d/%d", m_coins, kPiggyFullCoins));
    // The float comes first, so the division keeps its fraction: 600 of 2000 gives 30, where 600 /
    // 2000 in integers would give 0.
    panel->child<ProgressBar>("LoadingBar")->setPercent(100.0f * m_coins / kPiggyFullCoins);
    // The full bank's picture and tick are added only below this point.
    if (m_coins < kPiggyFullCoins) return;
    panel->child<ImageView>("wenzi")->setPicture("pigbank/zi2.png");
    panel->add(Sprite::create("pigbank/tick.png"), 0, kTickPosition);
}

void PigBankLayer::buy(const Node* button) {
    if (m_coins < kPiggyFullCoins) {
        const ToastSpot spot{this, {windowSize().width / 2, button->position().y}};
        spot.above().say("You have to beat more levels to open Saving pot!");
    } else if (!LevelScene::rewarding) {
        SDKUtil::getInstance()->buyCoin(this, &PigBankLayer::buySuccess,
                                        {PurchaseItem::PigBank, kPiggyFullCoins, emptyBank});
    }
}

void PigBankLayer::buySuccess(int, int) {
    announcePurchase();
    // A popup on its way out would not live to pay.
    if (isClosing()) return Reward{.coins = kPiggyFullCoins}.flyIn();
    // Noted as owed before the celebration starts, since payOut passes the coins on only when it
    // is over; a stop in between leaves a record of them.
    key::owedCoins.add(kPiggyFullCoins);
    holdBusy(this);
    // The callback comes when the coin starts to fade, so payOut waits for the fade as well.
    celebrateCoins(this, kPiggyFullCoins, kOutlineGreen,
                   [this] { after(kItemFadeSeconds, [this] { payOut(); }); });
}

void PigBankLayer::payOut() {
    SDKUtil::getInstance()->addUserEvent("bonus", "pigbank_buy_success");
    // Added to what may already be waiting to fly in, not put in its place.
    LevelScene::fly_coin_num = amount::kCoins.plus(LevelScene::fly_coin_num, kPiggyFullCoins);
    close();
}

void PigBankLayer::close() {
    closeBusy(kClosing);
}
