// A page for the map that promises a dressing room. Nothing shows it yet.
#pragma once

#include "Classes/Prelude.h"

class SkinLayer : public Layer {
public:
    static SkinLayer* create() { return make<SkinLayer>(); }
    bool init() override;
};
