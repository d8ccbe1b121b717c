// How a level opens: its targets are brought in over the dimmed board, and then play begins.
#include "Classes/game/GameKernel.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/SpinAnimation.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr int kCoverZ = 50;
constexpr float kShowAt = 0.5f;
constexpr float kHandOverAt = 2.7f;

}  // namespace

void GameKernel::showTarget() {
    if (!std::exchange(m_introPending, false)) return;
    add(removeAfter(kHandOverAt, MyUtils::touchCover(150)), kCoverZ);

    auto* intro = add(removeAfter(kHandOverAt, SpinAnimation::create("guochang")), kCoverZ + 1,
                      m_visSize.centre() - Vec2(0, 240));
    intro->setScale(MyUtils::stretch());
    intro->setVisible(false);
    intro->after(kShowAt, [this, intro] {
        AudioUtils::playSound("music/game_car_in.mp3");
        intro->setVisible(true);
        intro->play("animation1", Play::Once);
        initAniTarget(intro);
    });
    turnStep(kHandOverAt, [this] { startPlay(); });
}

void GameKernel::startPlay() {
    initTarget();
    // A booster's guide brings the pre-level boosters and turns input on by itself.
    if (!unlocksToolByGuide()) {
        unlockPassedTools();
        turnStep(initBringTools() + 0.1f, [this] {
            m_pauseButton->setTouchable(true);
            askFor(TurnPhase::Input);
        });
    }
    showGrade();
    if (m_hasDye) {
        m_dyeDone = true;
        doRanSe();
    }
}

// For a player who is past a booster's level without having seen its guide.
void GameKernel::unlockPassedTools() {
    for (int tool = kToolCount - 1; tool >= 0; --tool) {
        const int level = PropSystem::kToolUnlockLevel[tool];
        if (LevelScene::curLevel <= level || key::toolUnlocked[tool].get()) continue;
        key::toolUnlocked[tool].set(true);
        key::guideShown(level).set(true);
        openTools(tool);
    }
}
