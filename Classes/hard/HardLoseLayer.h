// A lose popup for hard stages alone, which spares the win streak and never locks the boosters.
// Nothing opens it: a lost stage gets the ordinary one.
#pragma once

#include "Classes/layer/flow/LoseLayer.h"

class HardLoseLayer : public LoseLayer {
public:
    static HardLoseLayer* create() { return make<HardLoseLayer>(); }
    bool init() override;

private:
    void leave() override;
};
