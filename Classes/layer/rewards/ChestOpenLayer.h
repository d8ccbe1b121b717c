// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

class ChestOpenLayer : public Layer {
public:
    static ChestOpenLayer* create() { return make<ChestOpenLayer>(); }
};
