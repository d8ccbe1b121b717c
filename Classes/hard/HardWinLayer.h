// The popup that closes a won hard stage: it records the win, pays its coins and leads back to the
// hard track, where the next stage unlocks.
#pragma once

#include "Classes/layer/flow/PayoutPopup.h"

class HardWinLayer : public PayoutPopup {
public:
    static HardWinLayer* create() { return make<HardWinLayer>(); }
    bool init() override;

    // Records the win. The board calls it right after `create`.
    void setData(int stars, int score);

private:
    void showTitle();
    void gotoNext() override;
};
