// The popup that closes a won normal or rank level: it records the win, pays its coins and leads
// back to the level map.
#pragma once

#include "Classes/layer/flow/PayoutPopup.h"

class WinLayer : public PayoutPopup {
public:
    static WinLayer* create() { return make<WinLayer>(); }
    bool init() override;

    // Records the win. The opener calls it right after `create`.
    void setData(int stars, int score);

private:
    void advanceRank();
    void advanceLevel();
    void gotoNext() override;

    int m_mode = 0;
    int m_level = 0;
};
