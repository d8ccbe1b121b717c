// PENDING(flow)
#pragma once

#include "Classes/Prelude.h"

class PlayLayer : public Layer {
public:
    static PlayLayer* create() { return make<PlayLayer>(); }
};
