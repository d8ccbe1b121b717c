// An advertisement for another game, whose place a native ad may take. Nothing opens it yet.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class NewGame : public Popup {
public:
    static NewGame* create() { return make<NewGame>(); }
    bool init() override;

    // Coins for one of the day's free videos. The popup itself offers none.
    void videoResult();

private:
    void initUi();
    void close();

    bool m_showsNativeAd = false;
    Button* m_visitButton = nullptr;
};
