// PENDING(flow)
#pragma once

#include "Classes/Prelude.h"

class LoseLayer : public Layer {
public:
    static LoseLayer* create() { return make<LoseLayer>(); }
};
