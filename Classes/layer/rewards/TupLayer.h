// PENDING(pet)
#pragma once

#include "Classes/Prelude.h"

class TupLayer : public Layer {
public:
    static TupLayer* create() { return make<TupLayer>(); }
};
