/*
 * Starts the real game on a prepared save and reads back what it shows, stores and tells its host.
 * launchWith() writes the save before the launch and then clears the recorded host calls, so
 * hostCalls() holds just what follows. Saved fields are read from disk at each request, and the
 * expect functions run the game until a scene or popup appears or time runs out.
 */
#include "tests/support/GameTest.h"

#include <filesystem>
#include <fstream>

#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/UIManager.h"
#include "engine/storage/Document.h"
#include "engine/storage/Files.h"
#include "engine/ui/Widget.h"

namespace {

constexpr double kPatience = 20;

drive::Options withOverlay(drive::Options options, const std::string& folder) {
    options.overlay = folder;
    return options;
}

std::string savePath() {
    return files::writableFolder() + "data.dat";
}

Document saveOnDisk() {
    // A save that does not exist yet reads as an empty one.
    return Document::parseJson(files::read(savePath()).value_or("{}")).value();
}

struct ToText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const { return value; }
};

}  // namespace

bool encloses(const Rect& outer, const Rect& inner) {
    constexpr float kTolerance = 0.01f;
    const Vec2 outerEnd = outer.origin + Vec2(outer.size.width, outer.size.height);
    const Vec2 innerEnd = inner.origin + Vec2(inner.size.width, inner.size.height);
    return inner.origin.x >= outer.origin.x - kTolerance &&
           inner.origin.y >= outer.origin.y - kTolerance && innerEnd.x <= outerEnd.x + kTolerance &&
           innerEnd.y <= outerEnd.y + kTolerance;
}

// overlay is declared before game, so its folder exists when the driver is built and outlives the
// driver.
GameTest::GameTest(drive::Options options)
    : game(withOverlay(std::move(options), overlay.path())) {}

void GameTest::launchWith(const SaveFields& save) {
    std::string fields;
    for (const auto& [name, value] : save) {
        // Names go in unescaped and values are whole numbers: _maxlevel with 5 becomes
        // "_maxlevel":5, after a comma unless it is the first.
        fields += format("%s\"%s\":%d", fields.empty() ? "" : ",", name.c_str(), value);
    }
    files::replace(savePath(), "{" + fields + "}");
    key::firstRun.set(false);
    game.launch();
    game.host().forgetCalls();
}

Node* GameTest::showEmptyScene() {
    Layer* layer = Layer::create();
    game.show(Scene::holding(layer));
    return layer;
}

void GameTest::writeAsset(const std::string& name, const std::string& content) {
    const auto path = std::filesystem::path(overlay.path()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << content;
}

void GameTest::press(const std::string& button) {
    game.tap(button);
    game.wait(1);
}

void GameTest::hammer(const std::string& button, double seconds) {
    ASSERT_TRUE(isShown(button)) << button;
    // Found once, before the first tap, as the button may be gone while its answer plays. The end
    // is in game time, so the loop relies on the taps to move that on.
    const Vec2 spot = drive::findShown(button)->boxInWindow().centre();
    for (const double end = game.secondsRun() + seconds; game.secondsRun() < end;) game.tap(spot);
}

std::vector<std::string> GameTest::dismissPopups() {
    std::vector<std::string> classes;
    while (Node* popup = UIManager::getInstance()->front()) {
        // The class is read first, as the popup may not outlive dismiss().
        classes.push_back(drive::className(*popup));
        UIManager::getInstance()->dismiss(popup);
    }
    game.frame();
    return classes;
}

int GameTest::saved(const std::string& field) const {
    return saveOnDisk().getInt(field);
}

std::string GameTest::savedText(const std::string& field) const {
    return saveOnDisk().getText(field);
}

Holdings GameTest::stored() const {
    const auto count = [this](const char* field) { return std::max(saved(field), 0); };
    // Unlimited seconds count only while livesCounted is false; otherwise the stored figure is
    // left out.
    return holdingsOf(
        {.tools = {count("_tool1"), count("_tool2"), count("_tool3")},
         .outTools = {count("_outtool1"), count("_outtool2"), count("_outtool3")},
         .unlimitedSeconds = key::livesCounted.get() ? 0 : key::unlimitedSeconds.get(),
         .coins = saved("_money") + key::owedCoins.get()});
}

std::vector<std::string> GameTest::hostCalls() {
    std::vector<std::string> calls;
    for (const drive::HostCall& call : game.host().calls()) {
        std::string text = call.method + "(";
        for (const HostValue& argument : call.arguments) {
            // Compares addresses, not values, so a later argument equal to the first still gets
            // its comma.
            if (&argument != call.arguments.data()) text += ", ";
            text += std::visit(ToText{}, argument);
        }
        calls.push_back(text + ")");
    }
    return calls;
}

std::string GameTest::event(const std::string& name, const std::string& value) {
    return "UMUserAgent(" + name + ", " + value + ")";
}

std::string GameTest::textOf(std::string_view name) {
    // The cast gives null both for a name that is not shown and for a node of another kind, so
    // either ends as empty text.
    const auto* label = dynamic_cast<Label*>(drive::findShown(name));
    return label ? label->text() : "";
}

std::string GameTest::pictureOf(std::string_view name) {
    const auto* image = dynamic_cast<ImageView*>(drive::findShown(name));
    return image ? image->pictureName() : "";
}

void GameTest::expectScene(const std::string& name) {
    // The result is ignored: after a timeout the next line fails and prints the scene that is
    // there instead.
    game.waitUntil([&] { return scene() == name; }, kPatience);
    ASSERT_EQ(scene(), name);
}

void GameTest::expectNewScene(const std::string& name, double withinSeconds) {
    // The scene itself is compared, so another of the same class counts as new. Call this before
    // the change happens, or it waits for the one after.
    const Weak<Scene> old = stage().scene();
    ASSERT_TRUE(game.waitUntil([&] { return stage().scene() != old.get(); }, withinSeconds));
    ASSERT_EQ(scene(), name);
}

void GameTest::expectPopup(const std::string& name) {
    game.waitUntil([&] { return !popups().empty() && popups().front() == name; }, kPatience);
    // Must stand before front(), which is undefined on an empty vector.
    ASSERT_THAT(popups(), Not(IsEmpty())) << "waiting for " << name;
    ASSERT_EQ(popups().front(), name);
}
