// A queued popup on the map that sells one bundle, once: the base of the timed offers and the
// one-time sales.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/sdk/Placements.h"
#include "Classes/utils/StoreKeys.h"

class MainLayer;

struct Sale {
    const char* layout;
    int item;
    Reward reward;
    key::Flag bought;
    const char* boughtEvent;
};

class SalePopup : public Popup {
protected:
    // `updateHome` follows the purchase, even when the popup has gone by then.
    void open(const Sale& sale, void (*updateHome)(MainLayer& home));

private:
    void getReward(int item, int result);

    const Sale* m_sale = nullptr;
};
