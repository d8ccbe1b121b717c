// PENDING(rules)
#pragma once

#include "Classes/Prelude.h"

class GameScene : public Layer {
public:
    static GameScene* create() { return make<GameScene>(); }
    static Scene* createScene() { return Scene::holding(create()); }

    static inline GameScene* myGameScene = nullptr;
    static inline int g_sceneType = 0;
};
