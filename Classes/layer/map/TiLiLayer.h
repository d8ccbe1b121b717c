// PENDING(pet)
#pragma once

#include "Classes/Prelude.h"

class TiLiLayer : public Layer {
public:
    static TiLiLayer* create() { return make<TiLiLayer>(); }
    void setScrollTouchable(bool) {}
};
