// A player who does anything: mostly presses real buttons and makes good moves, so that it gets
// everywhere, but also taps blindly, leaves, and sets the clock. When the game has not moved on for
// a while it looks for a way on in earnest, and when there is none the game is stuck.
#pragma once

#include <set>

#include "engine/ui/Widget.h"
#include "tools/drive/FickleHost.h"

namespace drive {

class Monkey {
public:
    struct Report {
        bool stuck = false;
        std::set<std::string> seen;  // the classes of scenes and popups
        std::vector<std::string> outOfRange;
    };

    Monkey(Driver& game, std::uint32_t seed);

    // Stops early where the game is stuck or a count is out of range.
    Report play(double seconds);

private:
    enum class Mood { Eager, Curious, Frantic };

    // What has to change for the game to have moved on.
    struct Progress {
        engine::Ptr<engine::Node> scene;
        int movesUsed = 0;
        int score = 0;
        bool operator==(const Progress&) const = default;
    };

    void playOn();
    void searchForWayOn();
    void watch();
    void pause(double seconds);

    void makeMove();
    void pressButton();
    void misbehave();
    void holdFinger();
    engine::Vec2 anywhere();
    double anyStretchOfTime();

    Driver& m_game;
    Dice m_dice;
    FickleHost m_host;
    Report m_report;
    Mood m_mood = Mood::Eager;
    double m_moodEnds = 0;

    Progress m_progress;
    double m_searchAt;
    double m_noveltyAt = 0;  // when something was last pressed for the first time in this search
    std::map<std::string, int> m_timesTried;
};

}  // namespace drive
