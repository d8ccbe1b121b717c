// The map's offer of two lives for one video, queued when lives run low.
#pragma once

#include "Classes/layer/flow/LivesPopup.h"

inline constexpr int kLivesForTheVideo = 2;  // as the popup shows them

class LifeAddTwoLayer : public LivesPopup {
public:
    static LifeAddTwoLayer* create() { return make<LifeAddTwoLayer>(); }
    bool init() override;

private:
    void initUi();
    void videoResult();
    void close() override;
};
