// PENDING(store)
#pragma once

#include "Classes/Prelude.h"

class CountDownSale : public Layer {
public:
    static CountDownSale* create() { return make<CountDownSale>(); }
};
