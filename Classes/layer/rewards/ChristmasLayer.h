// The seasonal event's popup: the bells of this cycle on their way past three boxes, and the next
// claim, which a video doubles. A claim always closes it.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class ChristmasLayer : public Popup {
public:
    static ChristmasLayer* create() { return make<ChristmasLayer>(); }
    bool init() override;

private:
    void initUi();
    Button* box(int index);
    void showBoxes();
    void showNextStep();
    void updata();  // the countdown's tick
    void ShowReward(int index);

    bool isCanGetReward() const;
    void tapStart();
    void tapDouble();
    void videoResult();
    void claimBox(const char* event, int multiplier);
    void GetReward(int multiplier);
    void close();

    int m_lastDay = 0;  // of the cycle on show; the home page may have begun the next already
    bool m_claimed = false;
    Node* m_panel = nullptr;
    Weak<Node> m_tip;
};
