// PENDING(store)
#pragma once

#include "Classes/Prelude.h"

class ShopLayer : public Layer {
public:
    static ShopLayer* create() { return make<ShopLayer>(); }
    void setScrollTouchable(bool) {}
};
