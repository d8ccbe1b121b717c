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

TEST_P(PopupMotionTest, ComesAndGoesInOneMotionWithAllThatItShows) {
    enterBareMap(64);
    game.tap(GetParam().opener);
    const Node* popup = shownPopup(GetParam().name);
    ASSERT_NE(popup, nullptr);
    const Weak<Node> root = rootOf(*popup);
    expectToArriveWhole(game, root);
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
