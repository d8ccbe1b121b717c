// The game as its platform sees it: an object that is launched once and then goes to the
// background and comes back. The newest one constructed is the current one.
#pragma once

#include <string>

namespace engine {

struct ContextAttributes {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, samples = 0;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* current();

    // Asked once, before the view exists.
    virtual ContextAttributes contextAttributes() const = 0;
    virtual std::string viewName() const = 0;

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace engine
