/*
 * Checks the text parsers, popup layers, button taps, toasts, the popup queue, the particle pool
 * and the skeleton cache. The parser tests need no game; the UiTest cases put nodes on a bare
 * scene or the map, send touches where needed and let animations run before they look at scales,
 * visibility or the count of taps.
 */
#include "Classes/layer/BaseLayer.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/ParticalPool.h"
#include "Classes/utils/SpinAnimation.h"
#include "Classes/utils/UIManager.h"
#include "tests/support/GameTest.h"

namespace {

TEST(MyUtilsTest, SplitKeepsEmptyPartsExceptTheLast) {
    EXPECT_THAT(MyUtils::split("1:2:", ":"), ElementsAre("1", "2"));
    EXPECT_THAT(MyUtils::split(":1::2", ":"), ElementsAre("", "1", "", "2"));
    EXPECT_THAT(MyUtils::split("", ":"), IsEmpty());
    EXPECT_THAT(MyUtils::split("1", ""), IsEmpty());
    // The third argument caps the number of parts; the rest of the text is dropped, not joined to
    // the last part.
    EXPECT_THAT(MyUtils::split(":1:2:3", ":", 2), ElementsAre("", "1"));
}

TEST(MyUtilsTest, ParsersStayWithinTheRoomTheyAreGiven) {
    int values[4] = {7, 7, 7, 7};
    // The array is one longer than the span, so an overrun would change the last 7. Text after a
    // number is ignored, no number gives 0 and too large a one stops at INT_MAX.
    MyUtils::getShow("-3x:y:99999999999:4:5", std::span(values, 3));
    EXPECT_THAT(values, ElementsAre(-3, 0, INT_MAX, 7));

    CollectTarget targets[3];
    MyUtils::getTarget("11:20,31,41:9", std::span(targets, 2));
    using testing::FieldsAre;
    EXPECT_THAT(targets, ElementsAre(FieldsAre(11, 20), FieldsAre(31, 0), FieldsAre(0, 0)));
}

class UiTest : public GameTest {
protected:
    UiTest() : GameTest({.screen = {540, 1280}}) {}

    Widget* addButton(Node* parent) { return parent->add(Panel::create({100, 100})); }

    // The centre of a button from addButton(), which is 100 by 100 and is given no position of its
    // own.
    const Vec2 onButton{50, 50};
    int taps = 0;
};

TEST_F(UiTest, APopupFitsANarrowWindowAndKeepsTouchesFromWhatIsBeneath) {
    Node* scene = showEmptyScene();
    MyUtils::onTap(addButton(scene), [&] { ++taps; });
    auto* popup = scene->add(make<BaseLayer>());
    Node* root = popup->add(Node::create());
    MyUtils::popLayer(root);
    game.wait(0.4);
    EXPECT_FLOAT_EQ(root->scale().x, 0.75f);
    EXPECT_EQ(popup->children().front()->opacity(), 200);
    game.tap(onButton);
    EXPECT_EQ(taps, 0);
    popup->remove();
    game.tap(onButton);
    EXPECT_EQ(taps, 1);
}

TEST_F(UiTest, AButtonSpringsBackWithoutActingWhenThePressSlidesOffOrTheGameGetsBusy) {
    Widget* button = addButton(showEmptyScene());
    BaseLayer::onTapUnlessBusy(button, [&] { ++taps; });
    game.drag(onButton, {400, 400});
    stage().touch(TouchEvent::Began, onButton);
    game.wait(0.4);
    EXPECT_FLOAT_EQ(button->scale().x, 0.95f);
    // Set between press and release: being busy at the release is enough to cancel a tap that
    // began while the game was free.
    LevelScene::rewarding = true;
    stage().touch(TouchEvent::Ended, onButton);
    game.tap(onButton);
    game.wait(0.4);
    EXPECT_FLOAT_EQ(button->scale().x, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(UiTest, AToastReplacesTheLastAndFades) {
    Node* scene = showEmptyScene();
    MyLabel::toast(scene, 0, {}, "first");
    MyLabel::toast(scene, 0, {}, "second");
    game.wait(1.9);
    EXPECT_THAT(texts(), ElementsAre("second"));
    game.wait(0.2);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(UiTest, PopupsTakeTurnsOnTheMapAndNowhereElse) {
    UIManager* queue = UIManager::getInstance();
    launchWith();
    queue->AddUIList(Node::create());
    EXPECT_EQ(queue->GetListSize(), 0);

    game.showMap();
    queue->ClearUIList();
    std::vector<Node*> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(stage().scene()->add(Node::create()));
        queue->AddUIList(waiting.back());
    }
    queue->ShowUI();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(waiting[i]->z(), 500 - i);
        EXPECT_TRUE(waiting[i]->isVisible());
        // The last in the queue stays hidden until both before it are done. Each node is looked at
        // only before NextUIShow() moves past it.
        EXPECT_EQ(waiting[2]->isVisible(), i == 2);
        queue->NextUIShow();
    }
    // One call more than there are popups: an empty queue must bear it.
    queue->NextUIShow();
    EXPECT_EQ(queue->GetListSize(), 0);
}

TEST_F(UiTest, ThePoolTakesBackEffectsThatALevelLeftBehind) {
    ParticalPool* pool = ParticalPool::getInstance();
    pool->initPool();
    const auto nodesAfterABurst = [&] {
        Node* scene = showEmptyScene();
        for (int i = 0; i < 11; ++i) scene->add(pool->getPartical());
        EXPECT_EQ(scene->children().size(), 11u);
        // One effect goes back by hand and ten stay in the scene, so the pool has to regain those
        // when the scene is replaced. If it did not, the second burst would leave more nodes alive
        // than the first.
        pool->recoverPartical(static_cast<Particles*>(scene->children().front().get()));
        showEmptyScene();
        return Node::aliveCount();
    };
    const int afterTheFirst = nodesAfterABurst();
    EXPECT_EQ(nodesAfterABurst(), afterTheFirst);
}

TEST_F(UiTest, ASkeletonOfAnyNameIsLoadedOnceAndAMissingOneShowsNothing) {
    SpinAnimation* cache = SpinAnimation::getInstance();
    ASSERT_TRUE(cache->getSkeletonData("petskin"));
    EXPECT_EQ(cache->getSkeletonData("petskin"), cache->getSkeletonData("petskin"));
    const std::string longName(100, 'x');
    EXPECT_NE(SpinAnimation::create(longName, "idle", Play::Loop), nullptr);
    EXPECT_THAT(missingNames(), Contains(testing::StartsWith("ani/" + longName + "/skeleton.")));
}

}  // namespace
