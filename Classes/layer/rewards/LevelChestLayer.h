// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

// A bare layer that adds nothing to `Layer` but `create`.
class LevelChestLayer : public Layer {
public:
    static LevelChestLayer* create() { return make<LevelChestLayer>(); }
};
