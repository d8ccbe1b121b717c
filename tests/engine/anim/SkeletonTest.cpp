/*
 * Drives a two-boned figure through its animations and checks the hand's position, the names of
 * finished animations and the drawn colours. The fixture writes the sheet, atlas and figure file
 * before loading them, then puts one figure on the scene. Tests play or queue animations and move
 * the clock with wait. The hand's position is in the figure's own space, while pixels are read in
 * the window, 300 further right and up.
 */
#include "engine/anim/Skeleton.h"

#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// At rest the hand is at (50, 0), to which the arm's offset is added. The animation reach slides
// the arm for a second; raised and turned have one key and so hold one pose.
constexpr const char* kFigure = R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "at": [50, 0]}],
    "slots": [{"name": "holds", "bone": "hand", "shows": "red", "attachments": {
        "red": {"frame": "0", "at": [20, 0]}, "green": {"frame": "1"}}}],
    "animations": [
        {"name": "reach", "duration": 1, "tracks": [
            {"bone": "arm", "property": "offset", "keys": [[0, [0, 0]], [1, [100, 0]]]}]},
        {"name": "raised", "duration": 1, "tracks": [
            {"bone": "arm", "property": "offset", "keys": [[0, [0, 200]]]}]},
        {"name": "turned", "duration": 1, "tracks": [
            {"bone": "arm", "property": "rotation", "keys": [[0, 90]]}]},
        {"name": "drop", "duration": 1, "tracks": [
            {"slot": "holds", "property": "shows", "keys": [[0, "red"], [0.5, ""]]}]}]})";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return length(arg - Vec2(x, y)) < 0.01f;
}

class SkeletonTest : public DrawingTest {
protected:
    SkeletonTest() {
        paint("figure.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
        assets.write("figure.atlas", R"({"image": "figure.png",
            "frames": {"0": [0, 0, 10, 10], "1": [10, 0, 10, 10]}})");
        assets.write("figure.json", kFigure);
        armatures::load("figure.atlas", "figure.json");
        figure = scene->add(armatures::create("figure"), 0, {300, 300});
        figure->onComplete([this](const std::string& name) { completed.push_back(name); });
    }

    Vec2 hand() const { return figure->bonePosition("hand"); }

    Skeleton* figure;
    std::vector<std::string> completed;
};

TEST_F(SkeletonTest, PlayedOnceItHoldsItsLastPoseAndLoopedItStartsOver) {
    figure->play("reach", Play::Once);
    wait(2.25f);
    EXPECT_THAT(hand(), IsAt(150, 0));
    EXPECT_EQ(completed.size(), 1);

    figure->setTimeScale(2);
    figure->playFirst(Play::Loop);
    // At double speed 1.125 s make 2.25 rounds: two more completions, and the hand at 50 + 25 =
    // 75.
    wait(1.125f);
    EXPECT_THAT(hand(), IsAt(75, 0));
    EXPECT_EQ(completed.size(), 3);
}

TEST_F(SkeletonTest, TheQueueWaitsForTheRoundOrTheDelayAndLosesNoTime) {
    figure->play("raised", Play::Loop);
    wait(1.5f);
    figure->queue("turned", Play::Loop);
    figure->queue("reach", Play::Once, 0.25f);
    // The checks fall at 1.9, 2.1 and 2.5 s, in steps of 0.2. The second animation starts as the
    // round ends at 2 s and the third 0.25 s later, between two steps; at 2.5 s it is 0.25 s old
    // and has moved the arm by 25.
    wait(0.4f, 0.2f);
    EXPECT_EQ(figure->playing(), "raised");
    wait(0.2f, 0.2f);
    EXPECT_EQ(figure->playing(), "turned");
    wait(0.4f, 0.2f);
    EXPECT_THAT(hand(), IsAt(75, 0));
    EXPECT_THAT(completed, ElementsAre("raised", "raised"));

    figure->queue("drop", Play::Once);
    // A call of play drops what is queued, so the animation queued above never gets its turn.
    figure->play("raised", Play::Once);
    wait(3);
    EXPECT_EQ(figure->playing(), "raised");
}

TEST_F(SkeletonTest, CrossFadesOnlyTheWayThatWasAskedFor) {
    figure->setMix("reach", "raised", 0.5f);
    figure->play("reach", Play::Once);
    figure->queue("raised", Play::Once);
    wait(1.125f);
    // The fade began at 1 s and is 0.125 / 0.5 = a quarter done: 50 + 0.75 * 100 = 125 across and
    // 0.25 * 200 = 50 up.
    EXPECT_THAT(hand(), IsAt(125, 50));
    wait(1);
    EXPECT_THAT(hand(), IsAt(50, 200));
    figure->play("reach", Play::Once);
    // No mix is set in this direction, so the new pose holds at once, before any wait.
    EXPECT_THAT(hand(), IsAt(50, 0));
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeys) {
    figure->play("turned", Play::Loop, 2);
    figure->play("raised", Play::Loop, 1);
    figure->play("reach", Play::Loop);
    wait(0.5f);
    // Track 1 beats track 0 on the arm's offset, and track 2 adds its turn: (0, 200) with the
    // hand's 50 turned clockwise to point down gives (0, 150). The red picture hangs 20 lower, at
    // 300 + 130 = 430.
    EXPECT_THAT(hand(), IsAt(0, 150));
    EXPECT_EQ(look().at({300, 430}), kRed);
}

TEST_F(SkeletonTest, AnAttachmentSetByHandOutlastsAnimations) {
    figure->setAttachment("holds", "green");
    figure->play("drop", Play::Once);
    figure->queue("raised", Play::Loop);
    wait(0.25f);
    EXPECT_EQ(figure->attachment("holds"), "red");
    wait(0.5f);
    EXPECT_EQ(figure->attachment("holds"), "");
    wait(0.5f);
    // The animation now playing has no key for the slot, so the picture set by hand is back, at
    // the hand: 300 + 50 and 300 + 200.
    EXPECT_EQ(look().at({350, 500}), kGreen);
}

TEST_F(SkeletonTest, PlaysOnAfterLeavingTheStageAndMayRemoveItselfWhenDone) {
    figure->play("reach", Play::Once);
    figure->remove();
    scene->add(figure);
    figure->onComplete([this](const std::string&) { figure->remove(); });
    wait(1.5f);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(SkeletonTest, WhatIsLackingIsReportedAndIgnored) {
    assets.write("bad.json", R"({"slots": [{"name": "hat", "bone": "nowhere"}]})");
    auto* empty = scene->add(Skeleton::create(loadSkeletonData("figure.atlas", "bad.json")));
    empty->play("reach", Play::Loop);
    empty->setAttachment("hat", "cap");
    EXPECT_THAT(empty->bonePosition("root"), IsAt(0, 0));
    figure->play("reach", Play::Loop);
    figure->play("fly", Play::Loop);
    wait(1);

    // An unknown name leaves the running animation alone. The one draw call is the good figure's,
    // and the calls on the empty skeleton add nothing to the report.
    EXPECT_EQ(figure->playing(), "reach");
    EXPECT_EQ(look().drawCalls, 1);
    EXPECT_THAT(missingNames(), UnorderedElementsAre("bad.json", "figure.json: fly"));
}

}  // namespace
}  // namespace engine
