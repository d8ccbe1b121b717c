// PENDING(pet)
#pragma once

#include "Classes/Prelude.h"

class UpdateGift : public Layer {
public:
    static UpdateGift* create() { return make<UpdateGift>(); }
};
