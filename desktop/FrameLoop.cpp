/*
 * Drives the stage from an SDL window. Each turn of run() advances and draws a frame, sleeps until
 * the next one is due, and then handles the events that have gathered. While the window is
 * minimised it blocks until an event arrives and draws nothing. Drawing and touches both go
 * through view(), so a click lands on what is seen under it even when the window's shape differs
 * from the stage's.
 */
#include "desktop/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

using Seconds = std::chrono::duration<float>;

constexpr float kNarrowest = 9.0f / 21;
constexpr float kWidest = 3.0f / 4;

}  // namespace

FrameLoop::FrameLoop(Window& window, Application& application)
    : m_window(window), m_application(application) {
    const auto [width, height] = window.pixels();
    // Only the width is adjusted: a window of 1600 x 900 gives a stage of 675 x 900, and one of
    // 300 x 900 is widened to about 386 x 900.
    stage().setScreenSize({std::clamp(width, height * kNarrowest, height * kWidest), height});
}

void FrameLoop::run() {
    // The first frame is drawn outside the loop so that the line below is logged once it has been
    // swapped in. The launch benchmark waits for a line that begins with "the first frame", so
    // keep those words.
    frame();
    logLine("the first frame is shown");
    while (!m_closed) {
        if (m_inBackground) {
            // With a null pointer the event stays in the queue, and the polling loop below still
            // gets to handle it.
            SDL_WaitEvent(nullptr);
        } else {
            frame();
            std::this_thread::sleep_until(m_nextFrame);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }
}

void FrameLoop::frame() {
    const Clock::time_point now = Clock::now();
    // The exchange stores this frame's start and returns the last one, so the time spent drawing
    // and sleeping is counted too and none is lost between frames.
    stage().advance(Seconds(now - std::exchange(m_lastFrame, now)).count());
    m_window.renderer().drawFrame(m_window.pixels(), view());
    SDL_GL_SwapWindow(m_window.handle());

    // Frames keep to a beat, so that one that is a little late does not delay all the others.
    const Seconds interval(stage().frameInterval());
    // With an interval of 16 ms, a frame due at 100 that starts at 103 puts the next at 116, not
    // 119. One that starts at 150 puts it at 150, so missed frames are dropped and not caught up
    // in a rush.
    m_nextFrame = std::max(m_nextFrame + duration_cast<Clock::duration>(interval), now);
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touch(event.button.state == SDL_PRESSED ? TouchEvent::Began : TouchEvent::Ended,
                  event.button.x, event.button.y);
            break;
        // Sent whether or not the button is down; touch() drops moves that belong to no touch.
        case SDL_MOUSEMOTION: touch(TouchEvent::Moved, event.motion.x, event.motion.y); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) stage().releaseKey(Key::Back);
            break;
        case SDL_WINDOWEVENT:
            // The flag is read again on any window event, and setInBackground() ignores a state
            // that has not changed.
            setInBackground(SDL_GetWindowFlags(m_window.handle()) & SDL_WINDOW_MINIMIZED);
            break;
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    if (inBackground) {
        // Ends a touch in progress before the game is told, since its release may never reach this
        // window.
        touch(TouchEvent::Cancelled, 0, 0);
        m_application.didEnterBackground();
    } else {
        // Without this the first frame back would advance the stage by the whole absence.
        m_lastFrame = m_nextFrame = Clock::now();
        m_application.willEnterForeground();
    }
}

void FrameLoop::touch(TouchEvent event, int mouseX, int mouseY) {
    // The mouse counts from the top, and on a dense screen in larger steps than pixels.
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window.handle(), &width, &height);
    // The halves aim at the middle of the mouse's step. With 360 steps over 720 pixels, step 0
    // becomes pixel 1. Dividing by the window's size in steps makes the density cancel out.
    const Vec2 pixel = m_window.pixels().at((mouseX + 0.5f) / width, 1 - (mouseY + 0.5f) / height);
    const Rect shown = view();
    // A touch must begin inside the picture, but may then move and end outside it, so a drag over
    // the black bars still gets its release.
    if (event == TouchEvent::Began ? !shown.contains(pixel) : !m_touching) return;
    m_touching = event == TouchEvent::Began || event == TouchEvent::Moved;
    stage().touch(event, (pixel - shown.origin) / shown.size.at(1, 1) * windowSize().at(1, 1));
}

// The stage's place in the window, in whole pixels.
Rect FrameLoop::view() const {
    // The tighter side sets the scale. A design of 720 x 1280 in 1000 x 900 pixels is scaled by
    // 0.703 to 506 x 900 and starts at x = 247, with bars left and right.
    const Vec2 room = m_window.pixels().at(1, 1);
    const Vec2 design = windowSize().at(1, 1);
    const Vec2 extent = glm::round(design * std::min(room.x / design.x, room.y / design.y));
    return {glm::floor((room - extent) / 2.f), {extent.x, extent.y}};
}
