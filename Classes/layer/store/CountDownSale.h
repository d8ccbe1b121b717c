// The timed offer that the home page has chosen (hot, no ads or limited), with the time it has
// left. It stays on sale for as long as the popup is open.
#pragma once

#include "Classes/layer/store/SalePopup.h"

// How long each offer runs, by `LevelScene::sale_index`.
inline constexpr std::array kOfferSeconds{900, 3600, 1800};
// The same way round, as their pictures show them.
inline constexpr Sale kTimedOffers[kOfferSeconds.size()] = {
    {"csb/hot_sale.csb", PurchaseItem::HotSale, Reward{.tools = {1, 1, 1}, .coins = 500},
     key::hotOfferBought, "hot_buy_success"},
    {"csb/noad_sale.csb", PurchaseItem::NoAdSale, Reward{.coins = 5000}, key::noAdOfferBought,
     "noad_buy_success"},
    {"csb/limited_sale.csb", PurchaseItem::LimitedSale,
     Reward{.tools = {1, 1, 1}, .outTools = {1, 1, 1}, .coins = 2000}, key::limitedOfferBought,
     "limited_buy_success"},
};

class CountDownSale : public SalePopup {
public:
    // Null while no offer runs.
    static CountDownSale* create() { return make<CountDownSale>(); }
    bool init() override;

private:
    void initUi();
    void updata();  // the countdown's tick

    Node* m_clock = nullptr;
    int m_index = 0;
};
