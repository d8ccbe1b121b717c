// Whether a level goes on, is lost or is won, and what a win leads to.
#include "Classes/game/GameKernel.h"
#include "Classes/game/Hud.h"
#include "Classes/layer/flow/RateLayer.h"
#include "Classes/layer/flow/WinLayer.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr int kFirstLevelWithRevive = 8;
constexpr int kLastLevelWithoutPopup = 4;
constexpr int kLevelsPerRating = 20;

// Due at levels 20, 40, 60 and so on. The lower bound is needed because 0 also divides evenly by
// 20.
bool isRatingDue() {
    return !LevelScene::g_gameRate && LevelScene::curLevel >= kLevelsPerRating &&
           LevelScene::curLevel % kLevelsPerRating == 0 && !key::hasRated.get() &&
           !SDKUtil::getInstance()->hasInstantApp();
}

void goStraightToNextLevel() {
    SDKUtil::getInstance()->hideIconsAd();
    DataManager* data = DataManager::getInstance();
    // Winning an early level again must not take the later ones away.
    data->setMaxLv(kNormalMode, std::max(++LevelScene::curLevel, data->getMaxLv(kNormalMode)));
    data->saveData();
    JumpScene::leaveTo(GameScene::createScene);
}

}  // namespace

// Only the first m_targetCount entries belong to this level. A count may drop below zero and still
// be met, and a level without targets counts as won.
bool GameKernel::checkWin() const {
    return std::all_of(m_remaining.begin(), m_remaining.begin() + m_targetCount,
                       [](int remaining) { return remaining < 1; });
}

// True means that the level is over or already ending, so the caller must not start another turn.
bool GameKernel::checkGame() {
    if (m_clearLock) return true;
    if (!checkWin() && m_moves > 0) return false;

    m_inputOn = false;
    toolOver();
    stopHints();
    if (!checkWin()) {
        logLine("----- you are Lose ! -------");
        after(0.5f, [this] {
            // The revive is offered from level 8 on, and not once m_reviveOffered is set;
            // otherwise the player goes to the out-of-moves offer.
            if (m_reviveOffered || LevelScene::curLevel < kFirstLevelWithRevive)
                showVideoOutofMove();
            else
                fuhuogift();
        });
    } else if (m_moves >= 0) {
        // A win with zero moves left still comes here; the branches below are reached only when
        // m_moves is negative.
        levelComplete();
    } else if (hasSpecial()) {
        // The result is held back while special pieces remain on the board.
        doHarvest();
    } else {
        // With the lock set, further calls return at the top, so showWin is not scheduled a second
        // time.
        m_clearLock = true;
        after(1, [this] { showWin(); });
    }
    return true;
}

void GameKernel::showWin() {
    SDKUtil* sdk = SDKUtil::getInstance();
    // The stars must be counted before any popup is given m_stars.
    countStars();
    if (!key::rankMode.get()) sdk->finishLevel(LevelScene::curLevel);

    if (isRatingDue()) {
        // Setting the flag makes isRatingDue false from here on, so the request does not come back
        // at the next multiple of 20.
        LevelScene::g_gameRate = true;
        stage().scene()->add(RateLayer::create(), kResultZ)->setScore(m_stars, m_score);
    } else if (LevelScene::curLevel <= kLastLevelWithoutPopup) {
        goStraightToNextLevel();
    } else {
        addResultCover();
        add(WinLayer::create(), kResultZ)->setData(m_stars, m_score);
        sdk->paceAfterLevel(InterstitialType::Success);
    }
    removeSkipOverlay();
}

void GameKernel::countStars() {
    // The thresholds are taken to rise, since the last one met decides: with 100, 200 and 300, a
    // score of 250 gives two stars. Below the first, m_stars keeps its earlier value.
    for (size_t star = 0; star < m_starScore.size(); ++star)
        if (m_score >= m_starScore[star]) m_stars = star + 1;
}

void GameKernel::addResultCover() {
    add(MyUtils::touchCover(100), kResultCoverZ)->setTag(kResultCoverTag);
}

void GameKernel::removeSkipOverlay() {
    removeChild(kSkipOverlayName);
}
