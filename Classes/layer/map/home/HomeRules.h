// What the files of the home page have in common.
#pragma once

#include "Classes/layer/rewards/ChestProgress.h"
#include "Classes/layer/rewards/SeasonalEvent.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Unlocks.h"

// Up to here a rise of the win streak gets a screen of its own, for its first three steps.
inline constexpr int kLastStreakScreenLevel = 100;

template <class P>
void openOnMap(int tag) {
    openPopup(LevelScene::myLevelScene, P::create(), tag);
}

inline bool hasFreeGiftsLeft() {
    return DataManager::getInstance()->getFreeReward() < kFreeGiftsPerDay;
}
