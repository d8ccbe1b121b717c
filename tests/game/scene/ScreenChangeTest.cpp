// A screen that the player leaves runs nothing more, whatever it had under way when the next one
// took over, though it stays on show under the cover until the frame ends.
#include <cmath>

#include "Classes/hard/Hard.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/StartScene.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "Classes/utils/UIManager.h"
#include "tests/support/FlowTest.h"

namespace {

constexpr int kLevel = 60;  // the hard track is open
constexpr int kRisingStreak = 2;
constexpr double kChangeSeconds = 1;  // the cover closes over the screen that is left

std::vector<Node*> publishedScreens() {
    return {LevelScene::myLevelScene, GameScene::myGameScene, Hard::myHardScene,
            StartScene::mystartScene.get()};
}

bool isPublished(const Node* screen) {
    return std::ranges::count(publishedScreens(), screen) > 0;
}

// The screen of the scene on stage.
Node* screenOnStage() {
    for (Node* screen : publishedScreens()) {
        if (screen && screen->parent() == stage().scene()) return screen;
    }
    return nullptr;
}

class ScreenChangeTest : public FlowTest {
protected:
    void launch() {
        launchAt(kLevel);
        for (const key::Flag& seen :
             {key::levelChestGuideShown, key::starChestGuideShown, key::petIntroShown,
              key::hardIntroShown, key::comebackGiftTaken}) {
            seen.set(true);
        }
        TimeRecorder::recordCurrentDate(key::dailyResetDate);
    }
    // Back on the map from a won level, where the win streak's badge rises before the greeting.
    void comeBackFromWin() {
        LevelScene::playNext = true;
        LevelScene::addstar = 0;
        key::winStreak.set(kRisingStreak);
        game.showMap();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) game.frame();
    }
};

// Here the hard track's button is pressed while the map still celebrates, which a new event
// cycle allows (it lifts the map's touch cover early). Some press in this window lets the cover of
// the change close in the very frame in which the map's greeting falls due.
TEST_F(ScreenChangeTest, TheWinsGreetingNeverRunsOnAMapLeftForTheHardTrack) {
    launch();
    comeBackFromWin();
    int greetedAt = 0;
    while (LevelScene::playNext) {
        ASSERT_LT(greetedAt, 600) << "the map never greeted the player";
        game.frame();
        ++greetedAt;
    }
    const int coverFrames = static_cast<int>(std::lround(kChangeSeconds / stage().frameInterval()));
    for (int pressAt = greetedAt - coverFrames - 4; pressAt <= greetedAt - coverFrames + 2;
         ++pressAt) {
        SCOPED_TRACE(pressAt);
        comeBackFromWin();
        frames(pressAt);
        ASSERT_TRUE(LevelScene::playNext);
        LevelScene::myLevelScene->opentouch(false);
        game.tap("Button_hard");
        expectNewScene("Hard", 2 * kChangeSeconds);
        game.wait(1);
        EXPECT_EQ(scene(), "Hard");
    }
}

// Every way between screens, each left with something of its own due in the frame in which the
// next screen takes over: on the screen, and on the scene round it, where the cover of the change
// and a video's cover lie. A map is left with its greeting's popups still queued.
class DepartureTest;

struct Departure {
    const char* name;
    void (DepartureTest::*arrive)();
    Scene* (*next)();
};

void PrintTo(const Departure& departure, std::ostream* out) {
    *out << departure.name;
}

class DepartureTest : public ScreenChangeTest, public testing::WithParamInterface<Departure> {
public:
    void enterMap() {
        game.showMap();
        game.wait(1.1);
    }
    void enterLevel() { drive::openLevel(game, kLevel); }
    void enterHardStage() { drive::openHardStage(game, 1); }
    void stayOnTitle() {}
    using FlowTest::enterHardTrack;
};

Scene* nextLevel() {
    LevelScene::curLevel = kLevel;
    GameScene::g_sceneType = GameScene::kLevel;
    return GameScene::createScene();
}

Scene* hardStage() {
    Hard::g_curLevel = 1;
    GameScene::g_sceneType = GameScene::kHardStage;
    return GameScene::createScene();
}

const Departure kDepartures[] = {
    {"MapToHardTrack", &DepartureTest::enterMap, Hard::createScene},
    {"MapToLevel", &DepartureTest::enterMap, nextLevel},
    {"MapToTitle", &DepartureTest::enterMap, StartScene::createScene},
    {"LevelToNextLevel", &DepartureTest::enterLevel, nextLevel},
    {"LevelToMap", &DepartureTest::enterLevel, LevelScene::createScene},
    {"HardTrackToMap", &DepartureTest::enterHardTrack, LevelScene::createScene},
    {"HardTrackToStage", &DepartureTest::enterHardTrack, hardStage},
    {"HardStageToHardTrack", &DepartureTest::enterHardStage, Hard::createScene},
    {"TitleToMap", &DepartureTest::stayOnTitle, LevelScene::createScene},
};

TEST_P(DepartureTest, TheScreenLeftRunsNothingOnceTheNextHasTakenOver) {
    launch();
    (this->*GetParam().arrive)();
    Node* left = screenOnStage();
    ASSERT_TRUE(left);
    const Weak<Scene> leftScene = stage().scene();

    JumpScene::leaveTo(GetParam().next);
    static bool ranAfterLeaving;
    ranAfterLeaving = false;
    const auto probe = [left](float) { ranAfterLeaving |= !isPublished(left); };
    left->schedule("probe", 0, probe);
    left->parent()->schedule("probe", 0, probe);
    game.wait(2 * kChangeSeconds);

    EXPECT_NE(stage().scene(), leftScene.get());
    EXPECT_FALSE(ranAfterLeaving);
    const Node* firstQueued = UIManager::getInstance()->front();
    EXPECT_TRUE(!firstQueued || firstQueued->isOnStage()) << "a popup of the map left is queued";
}

INSTANTIATE_TEST_SUITE_P(Departures, DepartureTest, testing::ValuesIn(kDepartures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
