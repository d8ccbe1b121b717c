// PENDING(store)
#pragma once

#include "Classes/Prelude.h"

class PigBankLayer : public Layer {
public:
    static PigBankLayer* create() { return make<PigBankLayer>(); }
};
