// PENDING(store)
#pragma once

#include "Classes/Prelude.h"

class SaleLayer : public Layer {
public:
    static SaleLayer* create() { return make<SaleLayer>(); }
};
