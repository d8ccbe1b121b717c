// The popup before every level: its number and targets, the choice of boosters, and the way in.
// Starting costs no life, but needs one.
#pragma once

#include "Classes/layer/flow/AttemptPopup.h"

class PlayLayer : public AttemptPopup {
public:
    static PlayLayer* create() { return make<PlayLayer>(); }
    bool init() override;

private:
    void initUi();
    void showStreakMedal();
    void initTarget();
    std::string levelFile() const;
    void initTool();
    void unlockTool();
    void gradeTip();  // the guide to the booster slots

    void play();
    void watchVideo();
    void videoResult();
    void openFree();  // starts the level
    void close();
    void closeThen(std::function<void()> next);

    int m_mode = 0;
    int m_level = 0;
};
