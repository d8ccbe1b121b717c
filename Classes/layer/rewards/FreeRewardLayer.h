// The seasonal event's ladder of six gifts a day, taken in order: the first is free, each of the
// others costs a video. It closes after every gift.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class FreeRewardLayer : public Popup {
public:
    static FreeRewardLayer* create() { return make<FreeRewardLayer>(); }
    bool init() override;

private:
    Node* rung(int gift);
    void initRung(int gift);
    void showRungs();
    void showTaken(int gift);
    void updata();  // the countdown's tick
    void ShowReward(int gift);

    void tapClaim(int gift);
    void videoResult();
    void takeGift();
    void close();

    int m_day = 0;  // of the ladder on show; the home page may have begun the next already
    bool m_taken = false;
    Node* m_panel = nullptr;
    Weak<Node> m_tip;
};
