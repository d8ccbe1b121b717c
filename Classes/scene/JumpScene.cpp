/*
 * Plays the two halves of a scene change and clears away the screens that are left behind. leaveUi
 * fades a cover in over the running scene and then runs its continuation, as a rule the swap of
 * scenes. The new scene calls enterUi, which lays the same cover on it, opaque from the start, and
 * fades it out. The tip is drawn by lot in the first half and reused in the second, so the picture
 * does not change at the swap.
 */
#include "Classes/scene/JumpScene.h"

#include "Classes/hard/Hard.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/StartScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/UIManager.h"

namespace {

constexpr int kCoverZ = 1000;
constexpr int kTipZ = 1001;
constexpr int kWordZ = 1002;
constexpr int kBlockerZ = 2000;
constexpr float kFadeSeconds = 0.3f;
constexpr float kHoldSeconds = 0.7f;

struct Cover {
    Sprite* picture;
    Sprite* tip;
    Label* word;
};

Cover putCoverOn(Node* scene) {
    const Size window = windowSize();
    auto* picture = scene->add(Sprite::create("loading1.png"), kCoverZ, window.centre());
    picture->setName("scene_cover");
    // Guards the division below. For a wanted width of 1000 and a picture 800 wide the scale is
    // 1.25.
    if (picture->size().width > 0) {
        const float width = std::max(window.width, kDesignSize.width / MyUtils::narrowScale());
        picture->setScale(width / picture->size().width);
    }
    auto* tip = scene->add(Sprite::create(JumpScene::tipIndex == 1 ? "tip1.png" : "tip2.png"),
                           kTipZ, window.centre() + Vec2(0, 200));
    auto* word = scene->add(Label::create("Loading...", gameFont(64, {kOutlineGreen, 3})), kWordZ,
                            {window.width / 2, 200});
    JumpScene::m_sptips = tip;
    AudioUtils::playSound("music/guochang.mp3");
    return {picture, tip, word};
}

}  // namespace

void JumpScene::leaveUi(std::function<void()> next) {
    tipIndex = randomBelow(2);
    const auto [picture, tip, word] = putCoverOn(stage().scene());
    tip->setScale(0);
    tip->setOpacity(0);
    tip->run(together(fadeIn(0.2f), popTo(kFadeSeconds, 1)));
    picture->setOpacity(0);
    // The continuation runs 0.3 + 0.7 = 1 second after the call, when the cover has been opaque
    // for 0.7 seconds.
    picture->run(sequence(fadeIn(kFadeSeconds), delay(kHoldSeconds), call(std::move(next))));
}

void JumpScene::leaveTo(std::function<Scene*()> createScene) {
    // The factory is called only now, so the new scene is built behind the closed cover and not at
    // the time of the tap.
    leaveUi([createScene = std::move(createScene)] { stage().replaceScene(createScene()); });
}

void JumpScene::enterUi(Node* scene) {
    // 0.7 - 0.3 = 0.4 seconds, so the tip and the word have faded at 0.7, just when the picture
    // starts to.
    constexpr float kReadingSeconds = kHoldSeconds - kFadeSeconds;
    const auto [picture, tip, word] = putCoverOn(scene);
    tip->run(sequence(delay(kReadingSeconds),
                      together(fadeOut(kFadeSeconds), shrinkTo(kFadeSeconds, 0))));
    word->run(sequence(delay(kReadingSeconds), fadeOut(kFadeSeconds), removeSelf()));
    picture->run(sequence(delay(kHoldSeconds), fadeOut(kFadeSeconds), removeSelf()));
    // Lasts 0.7 + 0.3 = 1 second, as long as the picture's own sequence.
    removeAfter(kHoldSeconds + kFadeSeconds, scene->add(MyUtils::touchCover(), kBlockerZ));
}

void retireScreens() {
    // The queue holds the map's popups alone.
    if (LevelScene::myLevelScene) UIManager::getInstance()->ClearUIList();
    // Copied first, since the static pointers are emptied before the loop: whatever runs while a
    // screen is being retired finds no old screen through them.
    const Ptr<Node> screens[] = {StartScene::mystartScene.get(), GameScene::myGameScene,
                                 Hard::myHardScene, LevelScene::myLevelScene};
    StartScene::mystartScene = nullptr;
    GameScene::myGameScene = nullptr;
    Hard::myHardScene = nullptr;
    LevelScene::myLevelScene = nullptr;
    for (Node* screen : screens) {
        if (screen) stage().retire(*screen);
    }
}
