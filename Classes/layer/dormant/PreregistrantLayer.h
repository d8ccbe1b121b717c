// The thank-you gift for players who signed up before the game came out. Nothing opens it yet.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

// As the popup's prizes show it.
inline constexpr Reward kSignUpGift{.tools = {1, 1, 0}, .coins = 150};

class PreregistrantLayer : public Popup {
public:
    static PreregistrantLayer* create() { return make<PreregistrantLayer>(); }
    bool init() override;

private:
    void initUi();
    void getReward();
    void close();
};
