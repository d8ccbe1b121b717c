// The fixture of the game's tests: the real game and assets under the driver, a save to start from,
// and short ways to ask what the player sees, what is stored and what the host was told.
#pragma once

#include <gmock/gmock.h>

#include "Classes/Prelude.h"
#include "tests/support/Holdings.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Whether the one box lies within the other, give or take a fraction of a unit.
bool encloses(const Rect& outer, const Rect& inner);

class GameTest : public ::testing::Test {
protected:
    using SaveFields = std::vector<std::pair<std::string, int>>;

    // `options.overlay` is the fixture's own.
    explicit GameTest(drive::Options options = {});

    // Launches a returning player's game, with a save of these fields, as far as the title.
    void launchWith(const SaveFields& save = {});
    // A bare scene, for a popup that needs no other.
    Node* showEmptyScene();
    // A file that the game finds before its own assets.
    void writeAsset(const std::string& name, const std::string& content);

    // Taps the button, and gives its answer a second.
    void press(const std::string& button);
    // Taps the button, and the same spot again and again while its answer plays out.
    void hammer(const std::string& button, double seconds = 1);
    // Takes the map's queued popups away unanswered, and returns their classes in order.
    std::vector<std::string> dismissPopups();

    // A field of data.dat as it is on disk now: what a killed process would come back to.
    int saved(const std::string& field) const;
    std::string savedText(const std::string& field) const;
    // With the coins that the map owes, which it pays at its next start.
    Holdings stored() const;

    // Each call as "method(argument, argument)", since the launch or `game.host().forgetCalls()`.
    std::vector<std::string> hostCalls();
    // The host call of `addUserEvent`.
    static std::string event(const std::string& name, const std::string& value);

    static std::string scene() { return drive::sceneClass(); }
    static std::vector<std::string> popups() { return drive::popupClasses(); }
    static std::vector<std::string> texts() { return drive::shownTexts(); }
    static bool isShown(std::string_view name) { return drive::findShown(name) != nullptr; }
    // Empty when no such label or picture is shown.
    static std::string textOf(std::string_view name);
    static std::string pictureOf(std::string_view name);
    // They wait for it, and fail the test when it does not come.
    void expectScene(const std::string& name);
    void expectNewScene(const std::string& name, double withinSeconds = 20);  // not the present one
    void expectPopup(const std::string& name);

    drive::TemporaryFolder overlay;
    drive::Driver game;
};
