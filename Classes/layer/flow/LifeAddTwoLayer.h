// The map's offer of two lives for one video, queued when lives run low.
#pragma once

#include "Classes/layer/flow/LivesPopup.h"

class LifeAddTwoLayer : public LivesPopup {
public:
    static LifeAddTwoLayer* create() { return make<LifeAddTwoLayer>(); }
    bool init() override;

private:
    void initUi();
    void videoResult();
    void close() override;
};
