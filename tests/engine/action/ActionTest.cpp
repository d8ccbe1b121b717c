/*
 * Checks actions by running them on a node for a set time and looking at its position, rotation or
 * scale. Calls made by note add letters to a string, which shows which steps ran, how often and in
 * what order.
 */
#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

class ActionTest : public StageTest {
protected:
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Node* node = scene->add(Node::create());
    std::string notes;
};

// Each move adds its own change, so x ends at 10 although moveTo aims at 0.
TEST_F(ActionTest, MovesThatOverlapAddUp) {
    node->run(moveTo(1, {0, -300}));
    wait(0.25f);
    node->run(moveBy(0.25f, {10, 0}));
    wait(1);
    EXPECT_NEAR(node->position().x, 10, 0.01);
    EXPECT_NEAR(node->position().y, -300, 0.01);
}

TEST_F(ActionTest, CallsInAnEasedSequenceFireOnceAndInOrder) {
    // Back and elastic curves leave the range from 0 to 1 or turn round, and so can pass the
    // moment of a call more than once.
    for (Ease curve : {Ease::backIn, Ease::backOut, Ease::elasticOut(), Ease::bounceOut}) {
        for (float step : {0.005f, kFrame, 0.25f}) {
            notes.clear();
            node->run(ease(curve, sequence(note('a'), delay(0.1f), note('b'), delay(0.85f),
                                           note('c'), scaleTo(0.05f, 2), note('d'))));
            wait(0.75f, step);
            // backOut is already above 1 by now, but the last call must wait for the real end at 1
            // s.
            EXPECT_THAT(notes, testing::Not(testing::HasSubstr("d")));
            wait(0.5f, step);
            EXPECT_EQ(notes, "abcd");
            EXPECT_EQ(node->scale().x, 2);
        }
    }
}

TEST_F(ActionTest, EasesFollowTheirCurvesAndKeepBothEnds) {
    EXPECT_FLOAT_EQ(Ease::in(2)(0.5f), 0.25f);
    // The square root, not the mirrored square, which would give 0.4375.
    EXPECT_FLOAT_EQ(Ease::out(2)(0.25f), 0.5f);
    EXPECT_GT(Ease::backOut(0.6f), 1);
    EXPECT_LT(Ease::backIn(0.3f), 0);
    for (const char* name : {"step", "in", "out", "inOut", "sineIn", "sineOut", "sineInOut",
                             "backInOut", "elasticOut", "bounceOut"}) {
        EXPECT_NEAR((*Ease::named(name))(0), 0, 1e-3) << name;
        EXPECT_NEAR((*Ease::named(name))(1), 1, 1e-3) << name;
    }
}

TEST_F(ActionTest, ALongFrameSkipsNoRound) {
    node->run(sequence(repeat(2, sequence(delay(0.05f), note('r'))),
                       forever(together(rotateBy(0.05f, 10), note('f')))));
    // The two repeats use 0.1 s. The 0.125 s left holds two whole turns of 10 degrees and half a
    // third, hence 25 degrees and three calls at the start of a round.
    stage().advance(0.225f);
    EXPECT_EQ(notes, "rrfff");
    EXPECT_NEAR(node->rotation(), 25, 0.01);
}

TEST_F(ActionTest, RemovalEndsASequenceAfterItsInstantSteps) {
    // The call right after the removal still runs as it takes no time, but the delay never ends,
    // so b is not noted.
    node->run(sequence(removeSelf(), note('a'), delay(0.01f), note('b')));
    const Weak<Node> watched = node;
    stage().advance(0.2f);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(watched);
}

TEST_F(ActionTest, PathsPassTheirWaypointsAndEndOnTheSpot) {
    struct Case {
        Action action;
        Vec2 halfway;
    };
    // Halfway, the jump is at its peak of 40, and the curve's height is 3/8 * (80 + 80) = 60.
    for (const auto& [action, halfway] :
         {Case{jumpTo(1, {100, 0}, 40), {50, 40}},
          Case{bezierTo(1, {0, 80}, {100, 80}, {100, 0}), {50, 60}}}) {
        node->setPosition(0, 0);
        node->run(action);
        wait(0.5f);
        EXPECT_NEAR(length(node->position() - halfway), 0, 0.01);
        wait(0.5f);
        EXPECT_EQ(node->position(), Vec2(100, 0));
    }
}

TEST_F(ActionTest, RotateToTakesTheShortWay) {
    node->setRotation(350);
    node->run(rotateTo(1, 10));
    wait(0.75f);
    // Three quarters of the 20 degrees forward is 365, read as 5; the long way back would be at
    // 95.
    EXPECT_NEAR(node->rotation(), 5, 0.01);
}

}  // namespace
