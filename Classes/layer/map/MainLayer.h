// The map's home page: the play button, the chests, and two columns of buttons that open the
// rewards and the offers. Popups reach it through `LevelScene::homePage()`.
#pragma once

#include "Classes/Prelude.h"
#include "engine/ui/Widget.h"

// The buttons that can be used up.
namespace HomeButton {
enum : int { Daily = 1, TimedOffer, LikePage, FreeVideo, PiggyBank, Sale };
}

class MainLayer : public Layer {
public:
    static MainLayer* create() { return make<MainLayer>(); }

    // Hides a HomeButton and closes the gap. The daily reward only loses its red dot.
    void cleanBtn(int) {}
    // The point on the map to which rewards fly, and the play button's answer when one lands.
    Vec2 getPlayPose() const { return {}; }
    static void catchReward() {}
    void setMainSkin(int) {}
    static void ShowIconADManager() {}
    // Works out which timed offer runs.
    void initTime() {}
    // Refreshes the event's button; `announce` opens the event when a box has just been reached.
    void updataChristmasbtn(bool) {}
    void openstage() {}  // introduces rank mode

    static inline Weak<Button> paly_btn;  // the play button
};
