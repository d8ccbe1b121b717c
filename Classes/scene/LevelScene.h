// PENDING(map)
#pragma once

#include "Classes/Prelude.h"

class LevelScene : public Layer {
public:
    static LevelScene* create() { return make<LevelScene>(); }
    static Scene* createScene() { return Scene::holding(create()); }
    int IndexPage() const { return 1; }

    static inline LevelScene* myLevelScene = nullptr;
    static inline int curLevel = 1;
    static inline int maxstage[20] = {};
    static inline bool g_gameRate = false;
    static inline bool g_bringBoots[3] = {};
    static inline int freeBoots = 0;
    static inline int main_video_shou = 0;
    static inline bool rewarding = false;
    static inline bool isHasRew = false;
    static inline int updateRew[8] = {};
    static inline bool playNext = false;
    static inline bool is_aitest = false;
};
