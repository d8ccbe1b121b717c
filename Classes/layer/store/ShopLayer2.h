// PENDING(store)
#pragma once

#include "Classes/Prelude.h"

class ShopLayer2 : public Layer {
public:
    static ShopLayer2* create() { return make<ShopLayer2>(); }
    Weak<Node> frontLayer;
};
