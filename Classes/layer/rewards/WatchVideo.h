// The day's five free videos. Each pays coins, the second and the last also open a gift, and each
// closes the popup.
#pragma once

#include "Classes/layer/widgets/Popup.h"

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
