// The thumbs-up popup: two boosters and coins, once, for a visit to the game's social page.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

// As the popup's prizes show it.
inline constexpr Reward kLikeGift{.outTools = {1, 1, 0}, .coins = 200};

class TupLayer : public Popup {
public:
    static TupLayer* create() { return make<TupLayer>(); }
    bool init() override;

private:
    void visitPage();
    void buySuccess();  // nothing is bought: it shows the reward
    void close();

    bool m_given = false;
};
