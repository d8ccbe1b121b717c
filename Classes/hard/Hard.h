// PENDING(flow)
#pragma once

#include "Classes/Prelude.h"

class Hard : public Layer {
public:
    static Hard* create() { return make<Hard>(); }
    static Scene* createScene() { return Scene::holding(create()); }

    static inline Hard* myHardScene = nullptr;
    static inline int g_curLevel = 1;
};
