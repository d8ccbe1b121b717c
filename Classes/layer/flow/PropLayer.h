// Sells one kind of booster: an in-level one for coins or in a store pack, a pre-level one singly
// or by the three. A video tops up the coins.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/sdk/Placements.h"
#include "Classes/utils/TimeRecorder.h"

// The offers, by slot, as the popup's pictures show them. A price button's picture is named after
// its price, and a pack holds as many of its booster and an unlimited hour besides its coins.
struct ToolOffer {
    int price;
    int packItem;
    const char* packPrice;
    int packCoins;
};
inline constexpr ToolOffer kToolOffers[] = {
    {200, PurchaseItem::SpoonPack, "6.99", 1200},
    {350, PurchaseItem::HammerPack, "11.99", 2100},
    {250, PurchaseItem::WindmillPack, "9.99", 1800},
};
inline constexpr int kToolsInPack = 7;
inline constexpr int kPackUnlimitedSeconds = kSecondsPerHour;

struct OutToolOffer {
    int priceOfOne;
    int priceOfThree;
    int percentOff;
};
inline constexpr OutToolOffer kOutToolOffers[] = {{150, 400, 10}, {250, 630, 15}, {350, 850, 20}};
inline constexpr int kSingleBoosters = 1, kTripleBoosters = 3;

inline constexpr int kBoosterVideoCoins = 30;

class CoinBar;

class PropLayer : public Popup {
public:
    static PropLayer* create() { return make<PropLayer>(); }
    bool init() override;

    // One of the two fills the popup, right after `create`: for an in-level booster, 0 to 2 ...
    void setTools(int slot);
    // ... or for a pre-level one. `bought` is told the slot before the popup closes.
    void setTools(int slot, std::function<void(int)> bought);

private:
    void openPanel(const std::string& file, const std::string& shownEvent);
    void initTop();
    void hasVideo();
    Button* priceButton(const char* name, const std::string& price);

    bool spend(int price, int booster, int count, const std::string& itemName);
    void buyTool();
    void buyOutTools(int count, int price);
    void buyPack();
    void getReward(int item, int result);
    void videoResult();
    void showShop();
    void Close();

    int m_slot = 0;
    std::function<void(int)> m_bought;
    Node* m_panel = nullptr;
    CoinBar* m_coinBar = nullptr;
};
