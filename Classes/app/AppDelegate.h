// The application: it sets the stage up and starts the loading scene, and accounts for the time
// that the game spends in the background.
#pragma once

#include "engine/host/Application.h"

class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    engine::ContextAttributes contextAttributes() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }
    std::string viewName() const override { return "pebblyflash"; }

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
