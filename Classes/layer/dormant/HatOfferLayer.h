// A window on the fox's finest hats. Nothing opens it yet, and its button sells nothing.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class HatOfferLayer : public Popup {
public:
    static HatOfferLayer* create() { return make<HatOfferLayer>(); }
    bool init() override;

    // The answer to a purchase.
    void getReward(int item, int result);

private:
    void initUi();
    void close();
};
