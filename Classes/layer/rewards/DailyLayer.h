// The daily reward: a ladder of seven steps, one every eight hours, which a video doubles. After
// the last step it starts again.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

// What each step gives, as its picture shows it.
inline constexpr Reward kDailySteps[] = {
    {.coins = 20},
    {.coins = 40},
    {.outTools = {1, 0, 0}},
    {.outTools = {1, 1, 0}},
    {.outTools = {0, 0, 1}},
    {.coins = 200},
    {.tools = {0, 0, 1}, .outTools = {1, 1, 1}},
};

class DailyLayer : public Popup {
public:
    static DailyLayer* create() { return make<DailyLayer>(); }
    bool init() override;

private:
    void initData();
    void initUi();
    void showLadder();
    Node* rung(const char* part, int index);
    void lightFrame();
    void showcasePrize();
    void updateTime();

    void tapClaim();
    void tapVideo();
    void videoResult();
    void getReward(int multiplier);
    void recordClaim();
    void close();

    int step = 0;  // to be claimed next; -1 before the very first claim
    bool claimable = false;
    bool claimed = false;
    Node* m_panel = nullptr;
    Button* m_claimButton = nullptr;
    Button* m_videoButton = nullptr;
    Label* m_time = nullptr;
};
