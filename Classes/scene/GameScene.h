// The screen on which one level, or one stage of the hard track, is played.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/app/Run.h"

class GameKernel;

class GameScene : public Layer {
public:
    static constexpr int kLevel = 0, kHardStage = 1;  // for `g_sceneType`

    static GameScene* create() { return make<GameScene>(); }
    // When the level's file is refused, this is the level map with a message on it.
    static Scene* createScene();
    ~GameScene() override;
    bool init() override;

    GameKernel* board() const { return m_board; }

    static inline GameScene* myGameScene = nullptr;
    static inline int g_sceneType = kLevel;
    static inline const run::Remember forgotWithTheRun{myGameScene, g_sceneType};

private:
    void initUi();
    void initTop();

    GameKernel* m_board = nullptr;
};
