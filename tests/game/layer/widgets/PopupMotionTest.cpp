#include "tests/support/MapTest.h"
#include "tests/support/Poses.h"
#include "tools/drive/Screen.h"

namespace {

struct Popup {
    const char* opener;
    const char* name;
    const char* closer;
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

// The start popup's targets, which pop in one after another on their own.
bool popsInOnItsOwn(const Node& node) {
    constexpr int kTargetZ = 52;
    for (const Node* at = &node; at->parent(); at = at->parent())
        if (at->parent()->name() == "bg_1" && at->z() == kTargetZ) return true;
    return false;
}

TEST_P(PopupMotionTest, ComesAndGoesInOneMotionWithAllThatItShows) {
    constexpr double kPopSeconds = 0.25;
    enterBareMap(64);
    game.tap(GetParam().opener);
    const Node* popup = shownPopup(GetParam().name);
    ASSERT_NE(popup, nullptr);
    const Weak<Node> root = rootOf(*popup);
    const std::vector<Poses> arriving = posesEachFrame(game, root, kPopSeconds);
    ASSERT_TRUE(root);
    Poses rest = posesUnder(*root);
    std::erase_if(rest, [](const auto& entry) { return popsInOnItsOwn(*entry.first); });
    expectPosedAsAtRest(arriving, rest);
    game.wait(1);
    expectToLeaveWhole(game, root, GetParam().closer);
}

INSTANTIATE_TEST_SUITE_P(Map, PopupMotionTest,
                         testing::Values(Popup{"Button_play", "PlayLayer", "Button_x"},
                                         Popup{"Button_daily", "DailyLayer", "Button_x"},
                                         Popup{"settings", "SetLayer", "Button_5"},
                                         Popup{"Button_task", "TaskLayer", "Button_1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
