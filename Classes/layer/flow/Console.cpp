// The developer console: shortcuts to any progress, purse or popup.
#include "Classes/game/Hud.h"
#include "Classes/layer/flow/SetLayer.h"
#include "Classes/layer/flow/WinLayer.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"

namespace {

// The order matters. A command arrives as a plain number, and the three commands of each booster
// family must stay adjacent, because their distance from the first is the booster's index.
enum Command {
    GoToLevel,
    GoToRank,
    GoToHardStage,
    Win,
    AddOutTool1,
    AddOutTool2,
    AddOutTool3,
    AddTool1,
    AddTool2,
    AddTool3,
    AddCoins,
    AddLives,
    ToggleAutoplay,
};

void goTo(int mode, int level, int highest = std::numeric_limits<int>::max()) {
    // Levels outside the range are ignored without a message: 1 is too low for any track, and 50
    // too high for the hard one.
    if (level < 2 || level > highest) return;
    DataManager::getInstance()->setMaxLv(mode, level);
    JumpScene::leaveTo(LevelScene::createScene);
    SDKUtil::getInstance()->hideIconsAd();
}

void win(SetLayer* settings) {
    // The win screen goes beside the settings popup if that is open, and otherwise straight onto
    // the live scene. The settings close last, since their parent is needed first.
    Node* screen = settings ? settings->parent() : liveScene();
    if (!screen) return;
    screen->add(WinLayer::create(), kResultZ)->setData(3, 10000);
    if (settings) settings->close();
}

}  // namespace

void SetLayer::debugMatch(int kind, int value) {
    PropSystem* props = PropSystem::getInstance();
    switch (kind) {
        case GoToLevel: goTo(kNormalMode, value, 1999); break;
        case GoToRank: goTo(kRankMode, value); break;
        case GoToHardStage: goTo(kHardMode, value, 49); break;
        case Win: win(isOpen() ? s_latest.get() : nullptr); break;
        case AddOutTool1:
        case AddOutTool2:
        // The third command less the first gives 2, the index of the third booster.
        case AddOutTool3: props->addOutTool(kind - AddOutTool1, value); break;
        case AddTool1:
        case AddTool2:
        case AddTool3: props->addTool(kind - AddTool1, value); break;
        case AddCoins: props->addCoins(value); break;
        case AddLives:
            // The upper end is the default maximum of lives, not the one currently stored.
            key::life.set(amount::Range{0, key::maxLife.fallback}.plus(key::life.get(), value));
            break;
        case ToggleAutoplay: LevelScene::is_aitest = !LevelScene::is_aitest; break;
    }
    // Runs after every command, even one that the switch does not know.
    props->SaveData();
}
