// The popup that closes a lost level. It takes the life and ends the win streak, then offers
// another attempt: with chosen boosters, or with free ones for a video.
#pragma once

#include "Classes/layer/flow/AttemptPopup.h"

class LoseLayer : public AttemptPopup {
public:
    static LoseLayer* create() { return make<LoseLayer>(); }
    bool init() override;

protected:
    void initUi(int mode);
    void initTool(bool locked);
    virtual void leave();

    Frames m_closingFrames{70, 90};

private:
    bool askForLives();
    void openFree();  // the retry
    void watchVideo();
    void videoResult();
};
