// The gift for every hundredth level. It is the player's from the moment the popup is made;
// claiming it only sends it flying across the map.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

class LevelReward : public Popup {
public:
    static LevelReward* create() { return make<LevelReward>(); }
    bool init() override;

private:
    void initUi();
    void initReward();
    void close();

    Reward m_reward;
};
