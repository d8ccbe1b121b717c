/*
 * Plays the game from its first launch to level 12 as a player who spends nothing would. Each step
 * looks at the screen and makes one choice: answer the front popup, play a new board, follow a
 * chest guide or tap a button that leads on. What appears on the map is noted with the current
 * level, and the test ends by comparing these notes and a few saved values with what the road
 * should bring.
 */
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "tests/support/MapTest.h"
#include "tools/drive/Board.h"

namespace {

// What a player who spends nothing taps on each popup.
const std::map<std::string, std::vector<const char*>> kAnswers{
    {"PlayLayer", {"Button_play"}},
    {"WinLayer", {"Button_next"}},
    {"LoseLayer", {"Button_play"}},
    {"DailyLayer", {"Button_get"}},
    {"WatchVideo", {"Button_2"}},
    {"CountDownSale", {"Button_close"}},
    {"ChestOpenLayer", {"Button_x", "Button_claim"}},
};

class NewPlayerTest : public MapTest {
protected:
    void note(const std::string& step) {
        // An entry reads like "6 chest guide" and is kept once, however many steps the same thing
        // stays up.
        const std::string entry = format("%d %s", LevelScene::curLevel, step.c_str());
        if (std::ranges::count(m_road, entry) == 0) m_road.push_back(entry);
    }
    bool tapAny(const std::vector<const char*>& buttons) {
        // The first button in the list that is shown wins, so the order sets the priority; with
        // none shown nothing is tapped.
        const auto shown = std::ranges::find_if(buttons, isShown);
        if (shown != buttons.end()) game.tap(*shown);
        return shown != buttons.end();
    }
    void takeOneStep() {
        // Popups come first because they lie over the board and the map; a board is played only
        // when none is open.
        if (const auto open = popups(); !open.empty()) {
            if (scene() == "LevelScene" && open.front() != "PlayLayer") note(open.front());
            const auto answer = kAnswers.find(open.front());
            tapAny(answer == kAnswers.end() ? std::vector{"Button_x"} : answer->second);
        } else if (const GameKernel* board = drive::findBoard(); board && board != m_played) {
            // Remembered so that a finished board still on screen is not played again.
            m_played = drive::findBoard();
            drive::autoplay(game);
        } else if (isShown("grade_clip") && scene() == "LevelScene") {
            note("chest guide");
            tapAny({"btn_Continue", "Button_level"});
        } else {
            tapAny({"Button_x", "Button_1", "Button_play"});
        }
        // Lets game time pass even when nothing was tapped, so the loop's limit of 3600 seconds is
        // reached in the end.
        game.wait(1);
    }

    std::vector<std::string> m_road;
    Weak<GameKernel> m_played;
};

TEST_F(NewPlayerTest, TheRoadFromTheFirstLaunchLeadsToLevel12) {
    game.launch();
    const auto hasArrived = [] {
        const GameKernel* board = drive::findBoard();
        return board && board->m_level == 12;
    };
    while (!hasArrived() && game.secondsRun() < 3600) takeOneStep();
    ASSERT_TRUE(hasArrived()) << scene() << testing::PrintToString(popups())
                              << testing::PrintToString(texts()) << testing::PrintToString(m_road);
    EXPECT_THAT(m_road,
                testing::IsSupersetOf({"6 chest guide", "10 chest guide", "10 ChestOpenLayer"}));
    EXPECT_TRUE(key::dailyRewardSeen.get());
    EXPECT_EQ(saved("_boxoflevel"), 1);
    EXPECT_GE(PropSystem::getInstance()->outTool1, 2);
}

}  // namespace
