// The settings popup, which is also a level's pause popup: the audio switches, the legal pages, two
// offers that end the ads, and the way out of the level or the map.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "Classes/layer/widgets/Reward.h"

inline constexpr Reward kSettingsCoins{.coins = 1450};  // as the smaller offer shows them

namespace engine {
class PageView;
}

class SetLayer : public Popup {
public:
    static SetLayer* create() { return make<SetLayer>(); }
    bool init() override;
    void onExit() override;
    void close();

    static bool isOpen() { return s_latest && s_latest->isOnStage(); }

    // The developer console (Console.cpp). No button leads to it.
    static void debugMatch(int kind, int value);

private:
    void initSwitches();
    void initLegalButtons();
    void initOffers();
    void getReward(int item, int result);

    void quit();
    void openQuitPage();
    void confirmQuit(PageView* warnings);
    void abandonLevel();
    void beginLeaving();

    static inline Weak<SetLayer> s_latest;

    ImageView* m_panel = nullptr;
    bool m_leaving = false;
};
