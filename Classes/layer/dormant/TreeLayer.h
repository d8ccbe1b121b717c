// The star tree, which counts the player's stars against those it needs. Nothing opens it yet, and
// it has no buttons.
#pragma once

#include "Classes/layer/BaseLayer.h"

class TreeLayer : public BaseLayer {
public:
    static TreeLayer* create() { return make<TreeLayer>(); }
    bool init() override;

private:
    void addTree();
    void addStarCount();
};
