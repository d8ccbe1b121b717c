#include "tests/support/MapTest.h"
#include "tests/support/Poses.h"
#include "tools/drive/Screen.h"

namespace {

constexpr double kPopSeconds = 0.2;
constexpr double kFrameSeconds = 1 / 60.0;

struct Popup {
    const char* opener;
    const char* name;
    const char* closer;
    const char* arriving;  // a part that the opening brings in
    int lastOpeningFrame;
};

void PrintTo(const Popup& popup, std::ostream* out) {
    *out << popup.name;
}

class PopupMotionTest : public MapTest, public testing::WithParamInterface<Popup> {};

const Node* shownPopup(std::string_view name) {
    for (const Node* node : drive::shownNodes()) {
        if (drive::className(*node) == name) return node;
    }
    return nullptr;
}

// The popup pops in while its layout plays the opening from its first frame to its last, and what
// the frames bring in moves with the pop: by the time the popup stands still, so does the part.
TEST_P(PopupMotionTest, PlaysItsOpeningAsItPopsInAndGoesInOneMotion) {
    const Popup& param = GetParam();
    enterBareMap(64);
    game.tap(param.opener);
    const Node* popup = shownPopup(param.name);
    ASSERT_NE(popup, nullptr);
    const Weak<Node> root = rootOf(*popup);
    const Opening opening =
        followOpening(game, *dynamic_cast<Layout*>(root.get()), param.lastOpeningFrame);
    EXPECT_NEAR(opening.lastFrameAt, param.lastOpeningFrame * kFrameSeconds, 2 * kFrameSeconds);

    const Pose* rest = poseOf(opening.frames.back(), param.arriving);
    ASSERT_NE(rest, nullptr);
    const Pose* first = poseOf(opening.frames.front(), param.arriving);
    EXPECT_TRUE(!first || !standsAlike(*first, *rest)) << "the opening starts at its first frame";
    for (std::size_t frame = 0; frame < opening.frames.size(); ++frame) {
        if (opening.seconds[frame] < kPopSeconds) continue;
        const Pose* pose = poseOf(opening.frames[frame], param.arriving);
        ASSERT_TRUE(pose && standsAlike(*pose, *rest))
            << param.arriving << " still moves at " << opening.seconds[frame] << " s";
    }

    game.wait(1);
    expectToLeaveWhole(game, root, param.closer);
}

INSTANTIATE_TEST_SUITE_P(
    Map, PopupMotionTest,
    testing::Values(Popup{"Button_play", "PlayLayer", "Button_x", "Button_x", 50},
                    Popup{"Button_daily", "DailyLayer", "Button_x", "Button_x", 40},
                    Popup{"settings", "SetLayer", "Button_5", "Button_5", 40},
                    Popup{"Button_task", "TaskLayer", "Button_1", "Button_1", 40}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
