// Plays the application in a window: frames at the stage's pace, the mouse as the finger, Esc as
// the back key, and minimising as the background.
#pragma once

#include <chrono>

#include "engine/render/Window.h"
#include "engine/scene/Touch.h"

union SDL_Event;

class FrameLoop {
public:
    // The stage takes the window's shape now and keeps it, since scenes are laid out only once.
    // From then on it is scaled to the window, with black bars where the shapes differ.
    FrameLoop(engine::Window& window, engine::Application& application);

    // Returns when the window is closed.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void frame();
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void touch(engine::TouchEvent event, int mouseX, int mouseY);
    engine::Rect view() const;

    engine::Window& m_window;
    engine::Application& m_application;
    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_nextFrame = m_lastFrame;
    bool m_touching = false;
    bool m_inBackground = false;
    bool m_closed = false;
};
