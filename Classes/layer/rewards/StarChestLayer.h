// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

// An empty layer: create() builds it, and the class adds nothing to Layer.
class StarChestLayer : public Layer {
public:
    static StarChestLayer* create() { return make<StarChestLayer>(); }
};
