/*
 * Starts SDL's video, chooses a size for the window and opens it with an OpenGL ES context.
 * startVideo() has to succeed before openWindow(), because both the desktop's bounds and the
 * window need the video subsystem. showRefusal() does not depend on either and can be called when
 * they have failed or not yet run.
 */
#include "desktop/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using engine::Size;

namespace {

constexpr const char* kTitle = "Pebbly Flash";
constexpr Size kFullSize{720, 1280};
constexpr float kShareOfDesktop = 0.92f;  // leaves room for the title bar

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// The tighter side decides, and the 1 keeps the window from growing past the full size. A usable
// desktop of 1920 x 1040 gives min(2.45, 0.7475, 1), so a window of 538 x 957.
Size fittedToDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFullSize;
    const float scale = std::min({desktop.w * kShareOfDesktop / kFullSize.width,
                                  desktop.h * kShareOfDesktop / kFullSize.height, 1.f});
    return {std::round(kFullSize.width * scale), std::round(kFullSize.height * scale)};
}

}  // namespace

// Left to itself, SDL would settle for a driver that shows nothing.
void startVideo() {
    const bool wayland = isSet("WAYLAND_DISPLAY");
    // Drivers are tried in the order listed, so X11 comes first even under Wayland. SDL reads this
    // during initialisation, so it must be set before SDL_InitSubSystem().
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    // Without a graphics driver, GLX would end the process before it could say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game, so the player need not
    // click twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    }
    SDL_StopTextInput();
}

void showRefusal(const std::string& reason) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, reason.c_str(), nullptr);
}

std::unique_ptr<engine::Window> openWindow(std::optional<Size> size,
                                           const engine::ContextAttributes& attributes) {
    auto window = engine::Window::open(kTitle, size.value_or(fittedToDesktop()), attributes);
    if (!window) {
        throw std::runtime_error(std::string("no OpenGL ES 2 to draw with: ") + SDL_GetError());
    }
    // The swap waits for the screen's refresh where the driver allows it. The result is not
    // checked, since FrameLoop also paces the frames by its own clock.
    SDL_GL_SetSwapInterval(1);
    return window;
}
