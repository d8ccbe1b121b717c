// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

class DailyLayer : public Layer {
public:
    static DailyLayer* create() { return make<DailyLayer>(); }
};
