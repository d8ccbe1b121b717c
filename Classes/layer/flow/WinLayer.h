// PENDING(flow)
#pragma once

#include "Classes/Prelude.h"

class WinLayer : public Layer {
public:
    static WinLayer* create() { return make<WinLayer>(); }
    void setData(int, int) {}
};
