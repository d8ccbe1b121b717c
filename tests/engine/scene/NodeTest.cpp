/*
 * Checks the scene tree without drawing: coordinates, lifetimes, timers, touches and
 * notifications. The tests add nodes to the scene, run the clock with wait or send a touch, and
 * compare what was counted or heard. Several callbacks remove nodes while these are being visited,
 * and Weak pointers then tell when a node is really gone. Letters in the shared string heard
 * record who was called and in which order.
 */
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

struct Ticker : Node {
    void tick() { ++ticks; }
    int ticks = 0;
};

class NodeTest : public StageTest {
protected:
    Node* listener(Node* parent, int z, char letter, bool swallows = false) {
        Node* node = parent->add(Node::create(), z);
        const auto hear = [this, letter](const Touch&) {
            heard += letter;
            // Takes the touch. The touch still goes on to the nodes behind unless swallows is set.
            return true;
        };
        node->listenToTouches({.began = hear, .swallows = swallows});
        return node;
    }

    std::string heard;
};

TEST_F(NodeTest, SpaceHasItsYUpAndTurnsClockwiseAboutTheAnchor) {
    Node* node = scene->add(Node::create(), 0, {100, 100});
    node->setSize({20, 10});
    node->setAnchor(kMiddle);
    node->setRotation(90);
    node->setScale(2);
    // The point lies 10 right of the anchor, 20 when scaled, and a clockwise quarter turn points
    // that down: (100, 100 - 20).
    EXPECT_NEAR(length(node->toWindow({20, 5}) - Vec2(100, 80)), 0, 1e-3);
    EXPECT_NEAR(length(node->toLocal({100, 80}) - Vec2(20, 5)), 0, 1e-3);

    Layer* layer = scene->add(Layer::create());
    layer->setScale(0.5f);
    // The layer is as large as the stage and shrinks about its middle, so a quarter of 720 and of
    // 1280 is left free at the lower left.
    EXPECT_EQ(layer->boxInWindow().origin, Vec2(180, 320));
}

TEST_F(NodeTest, ANodeNobodyAdoptsDiesWithTheFrame) {
    const Weak<Node> stray = Node::create();
    const Weak<Node> adopted = scene->add(Node::create());
    // A new node lives to the end of the frame even without a parent, which gives the caller time
    // to add it.
    EXPECT_TRUE(stray);
    wait(kFrame);
    EXPECT_FALSE(stray);
    EXPECT_TRUE(adopted);
}

TEST_F(NodeTest, ACallbackMayRemoveItsParentAndReplaceTheScene) {
    const int before = Node::aliveCount();
    const Weak<Node> oldScene = scene;
    Node* parent = scene->add(Node::create());
    // The callback removes the node that runs it and still reads its captures afterwards, so it
    // must not be freed while running. The change of scene waits too: inside the callback the old
    // scene is still the current one.
    parent->add(Node::create())->after(0, [&] {
        parent->remove();
        stage().replaceScene(Scene::holding(nullptr));
        EXPECT_EQ(stage().scene(), scene);
    });
    parent->add(Node::create())->after(0, [] { ADD_FAILURE() << "ran off stage"; });
    wait(kFrame);
    EXPECT_FALSE(oldScene);
    // The new scene replaces the old in the count, so equal numbers mean that the parent and both
    // children are gone.
    EXPECT_EQ(Node::aliveCount(), before);
}

TEST_F(NodeTest, TimersRunOnStageCatchUpAndAreRenewedNotDoubled) {
    const Ptr<Ticker> ticker = make<Ticker>();
    ticker->schedule(&Ticker::tick, 1);
    // Scheduling the same method again replaces its interval; both timers together would give 121
    // ticks after a second.
    ticker->schedule(&Ticker::tick, 1.0f / 120);
    wait(1);
    EXPECT_EQ(ticker->ticks, 0);
    scene->add(ticker.get());
    wait(1);
    EXPECT_EQ(ticker->ticks, 120);
    // One step of 60 s is cut to the longest step allowed. The final count of 150 shows it to be
    // 0.25 s, as 120 * 0.25 = 30.
    stage().advance(60);
    EXPECT_EQ(ticker->ticks, 120 + 120 * Stage::kLongestStep);
    ticker->unschedule(&Ticker::tick);
    wait(1);
    EXPECT_EQ(ticker->ticks, 150);
}

TEST_F(NodeTest, TouchesGoFromFrontToBackUntilOneSwallows) {
    listener(scene, -1, 'x');
    Node* parent = listener(scene, 1, 'p');
    listener(parent, -1, 'b', true);
    listener(parent, 0, 'f')->setOpacity(0);
    listener(scene, 1, 'l');
    listener(scene, 2, 'h')->setVisible(false);
    listener(scene, 0, 'r')->setZ(3);
    // From front to back: 'r' was raised to 3, 'h' is invisible and skipped, 'l' came after 'p' at
    // the same z. Then 'f' lies before its parent 'p' and hears although its opacity is 0, and 'b'
    // behind 'p' swallows, so 'x' hears nothing.
    tap({1, 1});
    EXPECT_EQ(heard, "rlfpb");
}

TEST_F(NodeTest, ANodeRemovedMidTouchHearsNoMoreOfIt) {
    Node* node = scene->add(Node::create());
    node->listenToTouches({.ended = [](const Touch&) { ADD_FAILURE(); }});
    stage().touch(TouchEvent::Began, {1, 1});
    node->remove();
    wait(kFrame);
    stage().touch(TouchEvent::Ended, {1, 1});
}

TEST_F(NodeTest, ObserversMayLeaveOrDieDuringANotification) {
    Node* first = scene->add(Node::create());
    Node* second = scene->add(Node::create());
    notifications::observe(first, "bell", [&] {
        heard += '1';
        // The second observer leaves while the notification is on its way and must no longer be
        // called, even in this round.
        notifications::leave(second, "bell");
        first->remove();
    });
    notifications::observe(second, "bell", [&] { heard += '2'; });
    notifications::post("other");
    notifications::post("bell");
    wait(kFrame);
    notifications::post("bell");
    EXPECT_EQ(heard, "1");
}

TEST_F(NodeTest, AMissingChildIsReportedAndStoodInFor) {
    // The missing child is replaced by a node of the wanted type, so the call on the result works.
    scene->child<Ticker>("bg/gone")->tick();
    EXPECT_THAT(missingNames(), testing::Contains("/bg/gone"));
}

}  // namespace
