// The piggy bank, which won levels fill with coins. Once it is full it can be bought, once.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class PigBankLayer : public Popup {
public:
    static PigBankLayer* create() { return make<PigBankLayer>(); }
    bool init() override;

private:
    void initUi();
    void buy(const Node* button);
    void buySuccess(int item, int result);
    void payOut();
    void close();

    int m_coins = 0;
};
