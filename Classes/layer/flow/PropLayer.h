// Sells one kind of booster: an in-level one for coins or in a store pack, a pre-level one singly
// or by the three. A video tops up the coins.
#pragma once

#include "Classes/layer/widgets/Popup.h"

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
