// The timed offer that the home page has chosen (hot, no ads or limited), with the time it has
// left. It stays on sale for as long as the popup is open.
#pragma once

#include "Classes/layer/store/SalePopup.h"

// How long each offer runs, by `LevelScene::sale_index`.
inline constexpr std::array kOfferSeconds{900, 3600, 1800};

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
