// The coin shop: five coin packs, and a few coins for a video. It opens over any scene when coins
// run short, so it fills the purse itself rather than through the map.
#pragma once

#include "Classes/layer/widgets/Popup.h"

inline constexpr int kCoinShopVideoCoins = 30;  // as the video's row shows them

class ShopLayer2 : public Popup {
public:
    static ShopLayer2* create() { return make<ShopLayer2>(); }
    bool init() override;
    void onExit() override;

    // An opener that hides behind the shop, to be shown again when the shop leaves.
    void frontLayer(Node* opener) { m_frontLayer = opener; }

private:
    void initUi();
    void buySuccess(int item, int result);
    void videoResult();
    void close();

    Weak<Node> m_frontLayer;
};
