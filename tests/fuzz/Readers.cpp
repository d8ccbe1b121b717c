/*
 * Runs one input at a time through the game's own parsing and then through its screens. An
 * accepted level is written to the overlay and played for a few moves; progress, from a save or a
 * cloud merge, is saved, reloaded, compared and then shown on the home screens. The singletons
 * behind this outlive an input, which is why load copies counts across and readLevel resets the
 * guide's mark.
 */
#include "tests/fuzz/Readers.h"

#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "Classes/game/AutoPlayer.h"
#include "Classes/game/LevelFile.h"
#include "Classes/hard/Hard.h"
#include "Classes/layer/flow/WinLayer.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/FBLoginLink.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/storage/Files.h"
#include "tools/drive/Board.h"
#include "tools/drive/Screen.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kLevelWithGuide = 31;
constexpr int kLevelWithPropeller = 102;
constexpr int kMovesPlayed = 4;
constexpr int kLongFrames = 120;
constexpr const char* kHomeButtons[] = {"Button_level",     "Button_star",       "Button_task",
                                        "Button_christmas", "Button_freereward", "Button_play"};

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Few and long frames get through more inputs.
void hurry(int frames) {
    while (frames-- > 0) stage().advance(Stage::kLongestStep);
}

// As a start of the game does, but with services that have been running.
void load(const std::string& text) {
    const std::string path = files::writableFolder() + "data.dat";
    write(path, text);
    DataManager* data = DataManager::getInstance();
    data->init();
    fs::remove(path + ".damaged");
    PropSystem* props = PropSystem::getInstance();
    // PropSystem holds counts of its own, which have to follow the data just read and not the
    // input before.
    props->money = data->getMoney();
    for (int i = 0; i < DataManager::kToolKinds; ++i) props->booster(i) = data->getTool(i);
}

std::string save() {
    DataManager::getInstance()->saveData();
    return DataManager::getInstance()->getsaveDate();
}

void visitScreens(drive::Driver& game) {
    key::eventEndDate.set("20991230");
    TimeRecorder::recordCurrentDate(key::dailyResetDate);
    game.showMap();
    hurry(8);
    for (const char* name : kHomeButtons) {
        UIManager* queue = UIManager::getInstance();
        while (queue->front()) queue->dismiss(queue->front());
        // Which buttons are shown may vary, so one that is not found is passed over.
        if (drive::findShown(name)) game.tap(name);
        hurry(2);
        while (auto* popup = drive::findShown<BaseLayer>()) queue->dismiss(popup);
    }
    // Adds to counts that a save may have left near the top of an int: 2147483640 and 9 more no
    // longer fit. The check below takes a count under zero as the sign of that.
    Reward{.tools = {9, 9, 9}, .outTools = {9, 9, 9}, .coins = 50'000}.grant();
    LevelScene::myLevelScene->add(WinLayer::create())->setData(3, 0);
    if (DataManager::getInstance()->getMaxStar() < 0 || PropSystem::getInstance()->tool1 < 0) {
        throw std::logic_error("a count has overflowed");
    }
    game.show(Hard::createScene());
    hurry(2);
}

// What was read has to come back unchanged from a save, and to be fit to play with.
void checkProgress(drive::Driver& game) {
    // The first save is the measure, not the input, whose spelling may differ from what the game
    // writes.
    const std::string written = save();
    load(written);
    if (save() != written) throw std::logic_error("this save reads back otherwise: " + written);
    // Kept for the whole process, so that inputs ending in the same save go through the slow
    // screens once.
    static std::unordered_set<std::size_t> visited;
    if (visited.insert(std::hash<std::string>{}(written)).second) visitScreens(game);
}

}  // namespace

void readLevel(drive::Driver& game, const std::string& overlay, const std::string& text) {
    // The length picks the level, so an input gets the same one at each run: 400 bytes give 31,
    // 401 give 102.
    const int level = text.size() % 4 == 0 ? kLevelWithGuide : kLevelWithPropeller;
    const std::string name = LevelFile::normalName(level);
    std::string error;
    const auto map = TileMapFile::parse(text, name, error);
    if (!map || !LevelFile::read(map, error)) return;

    write(fs::path(overlay) / name, text);
    key::guideShown(kLevelWithGuide).set(false);
    const Ptr<GameKernel> board = &drive::openLevel(game, level);
    AutoPlayer::join(*board);
    // Stops once a fifth move is used, or after 120 frames on a board where the moves do not come.
    for (int i = 0; i < kLongFrames && board->m_movesUsed <= kMovesPlayed; ++i) hurry(1);
}

void readSave(drive::Driver& game, const std::string& text) {
    load(text);
    checkProgress(game);
}

void mergeCloudCopy(drive::Driver& game, const std::string& text) {
    // Gives each merge the same progress to meet, whatever the input before it left.
    load(R"({"_maxlevel":70,"_money":500,"_maxintimacy":30,"_tool1":2,"_lifelist":"12"})");
    FBLoginLink::synchronizeData(text);
    checkProgress(game);
}

}  // namespace fuzz
