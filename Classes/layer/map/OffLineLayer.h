// The comeback gift of a day's first visit to the map: carrots, unlimited lives and coins, taken as
// they are or doubled by a video.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class OffLineLayer : public Popup {
public:
    static OffLineLayer* create() { return make<OffLineLayer>(); }
    bool init() override;

private:
    void offerDouble();
    void videoResult() { getReward(2); }
    void getReward(int multiplier);
    void close();

    Button* m_closeButton = nullptr;
};
