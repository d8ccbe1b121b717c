// PENDING(flow)
#pragma once

#include "Classes/Prelude.h"

class PropLayer : public Layer {
public:
    static PropLayer* create() { return make<PropLayer>(); }
    void setTools(int) {}
};
