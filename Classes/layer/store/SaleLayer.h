// The one-time sale: the special bundle or, from level 200 on, the special and the mega bundle in
// turns.
#pragma once

#include "Classes/layer/store/SalePopup.h"

class SaleLayer : public SalePopup {
public:
    static SaleLayer* create() { return make<SaleLayer>(); }
    bool init() override;

private:
    void initUi();
};
