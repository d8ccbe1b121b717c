// The comeback gift of a day's first visit to the map: carrots, unlimited lives and coins, taken as
// they are or doubled by a video.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

// As the popup's prizes show them, before a video doubles them.
inline constexpr int kComebackCarrots = 2;
inline constexpr Reward kComebackGift{.unlimitedSeconds = kHour / 4, .coins = 150};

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
