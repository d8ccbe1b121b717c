// PENDING(pet)
#pragma once

#include "Classes/Prelude.h"

class OffLineLayer : public Layer {
public:
    static OffLineLayer* create() { return make<OffLineLayer>(); }
};
