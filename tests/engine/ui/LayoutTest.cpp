/*
 * Builds a layout from a small JSON file and checks its nodes, its timeline and its frame
 * callbacks. The fixture writes the file, loads it and adds the layout to the scene; tests then
 * let time pass and compare positions or the names that callbacks noted. The timeline runs at 60
 * frames a second, so a quarter of a second is 15 frames.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ScratchFolder.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Nodes are reached by paths from the root's children, such as "bg/ok", both in the tracks and in
// the tests. Track keys are pairs of a frame and a value.
constexpr const char* kPopup = R"({
  "root": {"type": "node", "children": [
    {"type": "panel", "name": "bg", "at": [100, 200], "size": [400, 400], "children": [
      {"type": "button", "name": "ok", "at": [200, 50], "size": [100, 60], "tag": 7},
      {"type": "list", "name": "list", "at": [0, 100], "size": [400, 300], "gap": 10, "children": [
        {"type": "panel", "name": "first", "size": [200, 100], "z": 5},
        {"type": "panel", "name": "second", "size": [200, 100]}]}]}]},
  "tracks": [
    {"node": "bg", "property": "offset", "keys": [[0, [0, 600]], [30, [0, 0]]]},
    {"node": "bg/ok", "property": "scale", "keys": [[0, [0, 0]], [10, [1, 1]]]},
    {"node": "bg/list/second", "property": "visible", "keys": [[0, 0], [20, 1]]}]})";

class LayoutTest : public StageTest {
protected:
    LayoutTest() {
        assets.write("popup.csb", kPopup);
        layout = scene->add(Layout::load("popup.csb"));
    }

    std::function<void()> note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    ScratchFolder assets;
    // The scene holds the layout and this is a plain pointer, so it must not be used once the
    // layout is removed.
    Layout* layout;
    std::vector<std::string> notes;
};

TEST_F(LayoutTest, BuildsWhatTheFileDescribesAndFreshCopiesOfIt) {
    layout->child<Button>("bg/ok")->onTouch([this](Widget* sender, TouchEvent event) {
        if (event == TouchEvent::Ended) notes.push_back(sender->name());
    });
    tap({345, 275});
    EXPECT_THAT(notes, ElementsAre("ok"));
    // The list stands at (100, 300) and is 400 by 300, so its top is at 600. Entries are centred
    // and stacked downwards: x is 100 + (400 - 200) / 2 = 200, and y is 600 - 100 = 500, then 500
    // - 10 - 100 = 390. The z of the first entry doesn't change its place.
    EXPECT_EQ(layout->child("bg/list/first")->boxInWindow().origin, Vec2(200, 500));
    EXPECT_EQ(layout->child("bg/list/second")->boxInWindow().origin, Vec2(200, 390));

    layout->child("bg/ok")->setTag(8);
    // A copy is built from the description, not from the live node, so the tag changed to 8 is
    // still 7 here.
    EXPECT_EQ(layout->instantiate("bg")->child<Button>("ok")->tag(), 7);
}

TEST_F(LayoutTest, ABrokenFileIsReportedAndItsTimelineStillRuns) {
    const std::pair<std::string, const char*> files[] = {
        {"cut.csb", R"({"root": {"type")"},
        {"type.csb", R"({"root": {"children": [{"type": "node"}, {"type": "blob"}]}})"},
        {"field.csb", R"({"root": {"children": [{"type": "node", "at": "left"}]}})"},
        {"track.csb", R"({"root": {}, "tracks": [{"property": "scale", "keys": []}]})"},
        {"absent.csb", nullptr}};
    for (const auto& [name, text] : files) {
        if (text) assets.write(name, text);
        Layout* broken = scene->add(Layout::load(name));
        // One bad entry spoils the whole file: the valid first child in "type.csb" isn't kept
        // either.
        EXPECT_THAT(broken->children(), IsEmpty());
        EXPECT_THAT(missingNames(), Contains(name));
        EXPECT_NE(broken->instantiate("row"), nullptr);
        // Games may wait for the end of a timeline, so it has to be reported even when there is
        // nothing to animate. Six frames take 0.1 seconds.
        broken->play(0, 6, note(name));
        wait(0.2f);
        EXPECT_THAT(notes, Contains(name));
    }
}

TEST_F(LayoutTest, TracksPoseAtOnceAndLeaveRoomForTheGamesOwnChanges) {
    Node* bg = layout->child("bg");
    Node* ok = layout->child("bg/ok");
    layout->play(0, 60);
    EXPECT_EQ(bg->boxInWindow().origin, Vec2(100, 800));
    EXPECT_EQ(ok->scale(), Vec2(0, 0));

    // The track moves an offset that is added to the position, so both can change at once. At
    // frame 15 the offset is halfway from 600 to 0, which gives y = 300, while the action moves x.
    bg->setPosition(0, 0);
    bg->run(moveBy(0.25f, {40, 0}));
    wait(0.25f);
    EXPECT_NEAR(bg->boxInWindow().origin.y, 300, 0.1f);
    EXPECT_FALSE(layout->child("bg/list/second")->isVisible());

    // The scale track ended at frame 10, so the value set at frame 15 must stay. The list is
    // removed before frame 20, when the track of its second entry still has a change to make.
    ok->setScale(0.9f);
    layout->child("bg/list")->remove();
    wait(1);
    EXPECT_EQ(ok->scale().x, 0.9f);
    EXPECT_NEAR(length(bg->boxInWindow().origin - Vec2(40, 0)), 0, 0.01f);
}

TEST_F(LayoutTest, LongFramesSkipNoCallback) {
    layout->onFrame(2, "b", note("replaced"));
    // A second callback under the same name replaces the first, so "replaced" is not noted.
    layout->onFrame(1, "b", note("one"));
    layout->onFrame(4, "a", note("four"));
    layout->onFrame(9, "c", note("outside"));
    layout->loop(0, 5);
    // One step of 12 frames through a loop of 5: "one" is due at frames 1, 6 and 11, "four" at 4
    // and 9.
    stage().advance(0.2f);
    EXPECT_THAT(notes, ElementsAre("one", "four", "one", "four", "one"));

    notes.clear();
    layout->play(0, 5, note("superseded"));
    // Replaces the range just started, whose end is then not reported. The first frame of a range
    // counts, so the callback on frame 4 runs.
    layout->play(4, 9, note("ended"));
    wait(1, 0.25f);
    EXPECT_THAT(notes, ElementsAre("four", "outside", "ended"));
}

TEST_F(LayoutTest, ACallbackMayPlayAnotherRangeOrRemoveTheLayout) {
    const Weak<Layout> alive = layout;
    // The jump happens while the frames of a long step are being worked through. The rest of the
    // old range must be dropped, both the callback on frame 3 and the end at frame 10.
    layout->onFrame(2, "jump", [this] { layout->play(20, 30, note("too late")); });
    layout->onFrame(3, "skipped", note("skipped"));
    // Removes the layout from within its own callback. The layout must be gone afterwards, and the
    // end of the second range must not be reported.
    layout->onFrame(22, "close", [this] { layout->remove(); });
    layout->play(0, 10, note("superseded"));
    wait(1, 0.25f);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
