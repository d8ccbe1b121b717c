// PENDING(pet)
#pragma once

#include "Classes/Prelude.h"

class PetLayer : public Layer {
public:
    static PetLayer* create() { return make<PetLayer>(); }
    void openPet(int) {}
};
