// Two purchases: a few coins, or a bundle that also switches the ads off. Nothing opens it yet.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

inline constexpr Reward kNoAdsHandful{.coins = 25};  // as the smaller offer shows them

class NoadLayer : public Popup {
public:
    static NoadLayer* create() { return make<NoadLayer>(); }
    bool init() override;
    void onExit() override;

    // The settings popup that this one stands in for; it is shown again afterwards.
    void frontLayer(Node* opener) { m_frontLayer = opener; }

private:
    void initUi();
    void getReward(int item, int result);
    void close();

    Weak<Node> m_frontLayer;
};
