// The day's five free videos. Each pays coins, the second and the last also open a gift, and each
// closes the popup.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

// In the order of the day's videos, as the steps under the bar and the gifts' bubbles show them.
inline constexpr Reward kVideoRewards[] = {
    {.coins = 15},
    {.outTools = {1, 0, 0}, .coins = 15},
    {.coins = 15},
    {.coins = 15},
    {.outTools = {0, 1, 0}, .unlimitedSeconds = kHour / 2, .coins = 35},
};

class WatchVideo : public Popup {
public:
    static WatchVideo* create() { return make<WatchVideo>(); }
    bool init() override;

private:
    struct Gift;
    static const Gift kGifts[2];

    void initUi();
    void showProgress();
    void showBubble(const Gift& gift);
    void watch(const Node* button);
    void videoResult();
    void close();

    Node* m_panel = nullptr;
    bool rewarded = false;
};
