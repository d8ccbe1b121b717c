// The one-time sale: the special bundle or, from level 200 on, the special and the mega bundle in
// turns.
#pragma once

#include "Classes/layer/store/SalePopup.h"

// As their pictures, and the store's rows of the same bundles, show them.
inline constexpr Sale kSpecialSale{
    "csb/special_sale.csb", PurchaseItem::SpecialSale,
    Reward{.tools = {2, 2, 2}, .unlimitedSeconds = 2 * kHour, .coins = 3000},
    key::specialSaleBought, "special_buy_success"};
inline constexpr Sale kMegaSale{"csb/mega_sale.csb", PurchaseItem::MegaSale,
                                Reward{.tools = {10, 10, 10},
                                       .outTools = {10, 10, 10},
                                       .unlimitedSeconds = 10 * kHour,
                                       .coins = 12000},
                                key::megaSaleBought, "mega_buy_success"};

class SaleLayer : public SalePopup {
public:
    static SaleLayer* create() { return make<SaleLayer>(); }
    bool init() override;

private:
    void initUi();
};
