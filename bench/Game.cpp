// The game that the benchmarks play, and the drawing of its frames.
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/UIManager.h"
#include "bench/Bench.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"

namespace bench {
namespace {

std::optional<drive::Driver> driver;

void launchReturningPlayer(drive::Driver& game) {
    // The save and the flags are written before launch(), so that the game starts up with them
    // already there.
    files::replace(files::writableFolder() + "data.dat", R"({"_maxlevel": 250})");
    key::firstRun.set(false);
    for (const key::Flag& seen : {key::levelChestGuideShown, key::starChestGuideShown,
                                  key::petIntroShown, key::hardIntroShown, key::rankIntroShown}) {
        seen.set(true);
    }
    game.launch();
}

}  // namespace

drive::Driver& game() {
    if (!driver)
        launchReturningPlayer(driver.emplace(drive::Options{.overlay = PEBBLY_BENCH_LEVELS}));
    return *driver;
}

void closeGame() {
    driver.reset();
}

void showHomePage() {
    game().showMap();
    game().wait(2);
    // The first wait gives popups time to appear, and the second lets the map settle after they
    // are dismissed. The loop ends only because dismiss() takes the popup away from the front.
    UIManager& popups = *UIManager::getInstance();
    while (Node* popup = popups.front()) popups.dismiss(popup);
    game().wait(2);
}

Renderer& renderer() {
    Window* window = Window::offscreen(stage().screenSize());
    if (!window) throw drive::Refusal("no OpenGL ES 2 context");
    return window->renderer();
}

void batchFrame() {
    renderer().batchFrame(stage().screenSize(), {{0, 0}, stage().screenSize()});
}

// submitFrame() may return while GL still has work queued. glFinish() blocks until that is done;
// without it a timing around this call could leave out the drawing.
void finishFrame() {
    renderer().submitFrame();
    glFinish();
}

void drawFrame() {
    batchFrame();
    finishFrame();
}

}  // namespace bench
