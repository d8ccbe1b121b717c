// PENDING(flow)
#pragma once

#include "Classes/Prelude.h"

class RateLayer : public Layer {
public:
    static RateLayer* create() { return make<RateLayer>(); }
    void setScore(int, int) {}
};
