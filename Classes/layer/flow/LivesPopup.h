// What the two popups that give lives share: the refusal when lives are full, and the show.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/RewardShow.h"

class LivesPopup : public Popup {
protected:
    virtual void close() = 0;

    // Says so, and is true, when no life is missing.
    bool refuseWhenFull();
    void offerLifeVideo(const char* clickEvent, std::function<void()> reward);
    // Ends by closing the popup.
    void showLives(const ShownItem& item);

private:
    ToastSpot ShowLog();  // where messages appear
};
