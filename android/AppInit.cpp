#include "android/AppInit.h"

#include <memory>

#include "Classes/app/AppDelegate.h"
#include "Classes/app/Run.h"
#include "Classes/utils/UIManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace {

// The scenes go first, and with them the loading scene's worker thread.
struct ShutDown {
    void operator()(AppDelegate* application) const {
        UIManager::getInstance()->ClearUIList();
        engine::stage().shutDown();
        delete application;
    }
};

std::unique_ptr<AppDelegate, ShutDown> holder;

}  // namespace

void pebblyAppInit() {
    engine::logLine("main: app init");
    holder.reset(new AppDelegate);
}

void pebblyAppExit() {
    holder.reset();
    run::end();
}
