// PENDING(store)
#pragma once

#include "Classes/Prelude.h"

class LevelReward : public Layer {
public:
    static LevelReward* create() { return make<LevelReward>(); }
};
