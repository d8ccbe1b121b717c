// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

class FreeRewardLayer : public Layer {
public:
    static FreeRewardLayer* create() { return make<FreeRewardLayer>(); }
};
