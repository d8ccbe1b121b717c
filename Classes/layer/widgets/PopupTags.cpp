#include "Classes/layer/widgets/PopupTags.h"

#include "Classes/hard/Hard.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/LevelScene.h"

// The level comes before the map when both are set.
Node* liveScene() {
    if (GameScene::myGameScene) return GameScene::myGameScene;
    if (LevelScene::myLevelScene) return LevelScene::myLevelScene;
    return Hard::myHardScene;
}
