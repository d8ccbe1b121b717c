// PENDING(flow)
#pragma once

#include "Classes/Prelude.h"

class SetLayer : public Layer {
public:
    static SetLayer* create() { return make<SetLayer>(); }
};
