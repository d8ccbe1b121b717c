/*
 * Adapts the ordinary board to a hard stage. The level number comes from Hard::g_curLevel, which
 * the hard track sets before play, and the same value tells the won popup which stage to record.
 */
#include "Classes/hard/HardGame.h"

#include "Classes/game/Hud.h"
#include "Classes/game/LevelFile.h"
#include "Classes/hard/Hard.h"
#include "Classes/hard/HardWinLayer.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"

void HardGame::initData() {
    m_level = Hard::g_curLevel;
    // If the level cannot be read, the booster counts are left as they were.
    if (!readLevel(LevelFile::hardName(m_level), kEarlyStarScores)) return;
    // Only its guide unlocks a booster here, however far the player has come.
    for (int tool = 0; tool < kToolCount; ++tool) {
        m_toolCount[tool] =
            key::toolUnlocked[tool].get() ? PropSystem::getInstance()->tool(tool) : Tool::kLocked;
    }
}

void HardGame::initUi() {
    // The draw counts from 0, the backdrops from 1.
    buildHud({.backdrop = randomBelow(kBackdrops) + 1,
              .topPanelZ = -9,
              .topPanelScale = 1,
              .movePanelMargin = 10,
              .scoreBarY = 150,
              .toolBarShrinks = false});
    showTarget();
}

void HardGame::showWin() {
    AudioUtils::playWinMusic();
    // Comes before setData, which is handed the stars.
    countStars();
    addResultCover();
    add(HardWinLayer::create(), kResultZ)->setData(m_stars, m_score);
    SDKUtil::getInstance()->paceAfterLevel(InterstitialType::Success);
    removeSkipOverlay();
}
