// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

class LianShengLyaer : public Layer {
public:
    static LianShengLyaer* create() { return make<LianShengLyaer>(); }
};
