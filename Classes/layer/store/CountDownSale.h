// The timed offer that the home page has chosen (hot, no ads or limited), with the time it has
// left. It stays on sale for as long as the popup is open.
#pragma once

#include "Classes/layer/store/SalePopup.h"

class CountDownSale : public SalePopup {
public:
    // Null while no offer runs.
    static CountDownSale* create() { return make<CountDownSale>(); }
    bool init() override;

private:
    struct Offer;

    void initUi(const Offer& offer);
    void updata();  // the countdown's tick

    Node* m_clock = nullptr;
    int m_index = 0;
    int m_duration = 0;
};
