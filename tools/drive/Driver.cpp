/*
 * Runs the game's application frame by frame and acts as its player and host. The constructor
 * prepares folders, clock, random seeds, screen and host, which must be done before start creates
 * the application. Touches, keys and host answers go in between frames, and each action runs at
 * least one frame so that the game can respond. m_secondsRun counts those frames only; away moves
 * the wall clock alone.
 */
#include "tools/drive/Driver.h"

#include <cstdlib>
#include <filesystem>

#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKUtil.h"
#include "android/AppInit.h"
#include "engine/core/Clock.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "tools/drive/Screen.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr int kDragFrames = 8;

}  // namespace

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "pebbly-XXXXXX") {
    // mkdtemp replaces the X's within m_path itself, which then holds the real name.
    if (!mkdtemp(m_path.data())) throw Refusal("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not
    // throw.
    fs::remove_all(m_path, ignored);
}

Driver::Driver(const Options& options) : m_seed(options.seed) {
    std::vector<std::string> folders{options.overlay, PEBBLY_ASSETS};
    // Without an overlay its empty name is removed, leaving the built assets alone in the list.
    std::erase(folders, "");
    files::setAssetFolders(folders);
    const std::string data = options.data.empty() ? m_scratch.path() : options.data;
    if (!files::setWritableFolder(data)) {
        // Throwing from a constructor skips ~Driver, but the finished members are still destroyed,
        // the scratch folder among them.
        throw Refusal("another game is playing from " + data + "; close it first");
    }
    wallClock::setVirtual(options.now);
    saltRandom(options.seed);
    seedRandom(0);
    stage().setScreenSize(options.screen);
    setHost(&m_host);
    keys::setBool("isStopLoad", false);
}

Driver::~Driver() {
    // The application exits while its host is still set; the host pointer is then cleared before
    // m_host is destroyed with this object.
    pebblyAppExit();
    setHost(nullptr);
    keys::close();
}

void Driver::start() {
    if (Application::current()) throw Refusal("already launched");
    pebblyAppInit();
    Application::current()->didFinishLaunching();
    frame();
}

void Driver::launch() {
    start();
    if (!waitUntil([] { return sceneClass() != "LoadingScene"; })) throw Refusal("still loading");
}

void Driver::requireLaunched() const {
    if (!Application::current()) throw Refusal("not launched");
}

void Driver::frame() {
    m_secondsRun += stage().frameInterval();
    stage().advance(stage().frameInterval());
}

void Driver::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    // Half a frame is taken off so that rounding in the summed intervals cannot add a frame: with
    // an interval of 0.1, a wait of 0.3 ends at 0.25, which the third frame passes.
    const double end = m_secondsRun + seconds - stage().frameInterval() / 2;
    while (!done()) {
        // Tested after done, so a condition that comes true in the last frame still counts.
        if (m_secondsRun >= end) return false;
        frame();
    }
    return true;
}

void Driver::tap(Vec2 point) {
    for (TouchEvent event : {TouchEvent::Began, TouchEvent::Ended}) {
        stage().touch(event, point);
        // Press and release fall in separate frames.
        frame();
    }
}

void Driver::tap(std::string_view name) {
    const Node* node = findShown(name);
    if (!node) throw Refusal("no shown node is named " + std::string(name));
    tap(node->boxInWindow().centre());
}

void Driver::drag(Vec2 from, Vec2 to) {
    stage().touch(TouchEvent::Began, from);
    for (int step = 1; step <= kDragFrames; ++step) {
        frame();
        // The eighth step is exactly `to`: a drag from 0 to 80 moves to 10, 20 and so on up to 80.
        stage().touch(TouchEvent::Moved, from + (to - from) * (float(step) / kDragFrames));
    }
    stage().touch(TouchEvent::Ended, to);
    frame();
}

void Driver::back() {
    stage().releaseKey(Key::Back);
    frame();
}

void Driver::away(double seconds) {
    requireLaunched();
    Application::current()->didEnterBackground();
    wallClock::advance(seconds);
    Application::current()->willEnterForeground();
    frame();
}

void Driver::show(Scene* scene) {
    stage().replaceScene(scene);
    frame();
}

void Driver::showMap() {
    requireLaunched();
    show(LevelScene::createScene());
}

void Driver::answerVideo(int result) {
    SDKUtil::OnGetVideoResponse(result);
    frame();
}

void Driver::answerPurchase(int result, int itemId) {
    // The item comes first here, the reverse of this method's own order.
    SDKUtil::OnGetBuyResponse(itemId, result);
    frame();
}

void Driver::answerSocial(int code, const char* text) {
    FacebookMgr::GetInstance()->OnGetResponse(code, text);
    frame();
}

}  // namespace drive
