/*
 * Builds the play screen around a board, and falls back to the level map when no board can be
 * made. init retires the other screens, publishes this one and then tries the board; without a
 * board it fails, and createScene builds the map with a message instead.
 */
#include "Classes/scene/GameScene.h"

#include "Classes/game/AutoPlayer.h"
#include "Classes/hard/Hard.h"
#include "Classes/hard/HardGame.h"
#include "Classes/layer/widgets/Coins.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Clock.h"

namespace {

constexpr int kBoardZ = 2;
constexpr int kToastZ = 3000;
constexpr float kToastY = 100;  // clear of the popup that the map may open

}  // namespace

Scene* GameScene::createScene() {
    if (GameScene* game = create()) return Scene::holding(game);

    // init publishes the pointer before it knows whether there is a board, so it is emptied here
    // before the map is built.
    myGameScene = nullptr;
    g_sceneType = kLevel;
    Scene* map = LevelScene::createScene();
    // Late enough for the cover over the map to have opened.
    map->after(1, [map] {
        MyLabel::toast(map, kToastZ, {windowSize().width / 2, kToastY},
                       "Sorry, this level can't be opened.");
    });
    return map;
}

GameScene::~GameScene() {
    // A newer screen may have published itself by now, and its pointer must survive the end of
    // this one.
    if (myGameScene == this) myGameScene = nullptr;
}

bool GameScene::init() {
    SDKUtil& sdk = *SDKUtil::getInstance();
    seedRandom(static_cast<std::uint32_t>(wallClock::now()));
    sdk.loadInterstitial(InterstitialType::Success);
    // Has to come before the next line: retireScreens takes whatever myGameScene points to off the
    // stage, which would then be this screen.
    retireScreens();
    myGameScene = this;
    LevelScene::rewarding = false;  // whatever was being shown ends with its screen
    ++sdk.gameStartCount;
    initUi();
    if (!m_board) return false;
    initTop();
    AudioUtils::playGameMusic();
    return true;
}

void GameScene::initUi() {
    const bool hard = g_sceneType == kHardStage;
    m_board = add(hard ? HardGame::create() : GameKernel::create(), kBoardZ);
    // Leaves before the start events below, so a level that did not open is not reported as
    // started.
    if (!m_board) return;

    const SDKUtil& sdk = *SDKUtil::getInstance();
    if (hard)
        sdk.FirebaselogEvent("arena_lv_start", "", std::to_string(Hard::g_curLevel));
    else if (!key::rankMode.get())
        sdk.startLevel(LevelScene::curLevel);
    if (LevelScene::is_aitest) AutoPlayer::join(*m_board);
    JumpScene::enterUi(this);
}

void GameScene::initTop() {
    add(CoinBar::create())->setVisible(false);
}
