/*
 * Answers from shared state, namely the kind of scene and the stored keys, and keeps none of its
 * own, so each answer holds only for the moment of the call.
 */
#include "Classes/layer/flow/Attempt.h"

#include "Classes/hard/Hard.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/Unlocks.h"

bool isHardStage() {
    return GameScene::g_sceneType == GameScene::kHardStage;
}

int progressMode() {
    // The hard track comes first, so a stored rank mode has no say during a hard stage.
    if (isHardStage()) return kHardMode;
    return key::rankMode.get() ? kRankMode : kNormalMode;
}

bool isOutOfLives() {
    return LifeSystem::getInstance()->isTimeOne && key::life.getOr(0) < 1;
}

void takeLife() {
    if (LifeSystem::getInstance()->isTimeOne)
        key::life.set(amount::kCounts.minus(key::life.get(), 1));
}

bool countsForStreak(int mode, int level) {
    // Rank levels count from the first, normal ones from the unlock level on, and hard ones not at
    // all.
    return mode == kRankMode || (mode == kNormalMode && level >= Unlock::WinStreak);
}

void endWinStreak() {
    key::winStreak.set(0);
    key::winStreakShown.set(0);
}

void leaveLevel() {
    JumpScene::leaveTo(isHardStage() ? Hard::createScene : LevelScene::createScene);
}
