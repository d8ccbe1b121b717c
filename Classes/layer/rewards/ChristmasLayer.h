// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

class ChristmasLayer : public Layer {
public:
    static ChristmasLayer* create() { return make<ChristmasLayer>(); }
};
