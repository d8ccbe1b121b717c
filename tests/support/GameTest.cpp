#include "tests/support/GameTest.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/Document.h"
#include "engine/storage/Files.h"

namespace {

constexpr double kPatience = 20;

drive::Options withOverlay(drive::Options options, const std::string& folder) {
    static bool used = false;
    if (std::exchange(used, true)) {
        throw std::logic_error("one game to a process: run these tests through ctest");
    }
    options.overlay = folder;
    return options;
}

std::string savePath() {
    return files::writableFolder() + "data.dat";
}

Document saveOnDisk() {
    return Document::parseJson(files::read(savePath()).value_or("{}")).value();
}

struct ToText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const { return value; }
};

}  // namespace

GameTest::GameTest(drive::Options options)
    : game(withOverlay(std::move(options), overlay.path())) {}

void GameTest::launchWith(const SaveFields& save) {
    std::string fields;
    for (const auto& [name, value] : save) {
        fields += format("%s\"%s\":%d", fields.empty() ? "" : ",", name.c_str(), value);
    }
    files::replace(savePath(), "{" + fields + "}");
    keys::setBool("isOneComeOn1Level", false);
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

int GameTest::saved(const std::string& field) const {
    return saveOnDisk().getInt(field);
}

std::string GameTest::savedText(const std::string& field) const {
    return saveOnDisk().getText(field);
}

std::vector<std::string> GameTest::hostCalls() {
    std::vector<std::string> calls;
    for (const drive::HostCall& call : game.host().calls()) {
        std::string text = call.method + "(";
        for (const HostValue& argument : call.arguments) {
            if (&argument != call.arguments.data()) text += ", ";
            text += std::visit(ToText{}, argument);
        }
        calls.push_back(text + ")");
    }
    return calls;
}

void GameTest::expectScene(const std::string& name) {
    game.waitUntil([&] { return scene() == name; }, kPatience);
    ASSERT_EQ(scene(), name);
}

void GameTest::expectPopup(const std::string& name) {
    game.waitUntil([&] { return !popups().empty() && popups().front() == name; }, kPatience);
    ASSERT_THAT(popups(), Not(IsEmpty())) << "waiting for " << name;
    ASSERT_EQ(popups().front(), name);
}
