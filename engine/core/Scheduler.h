// Everything that happens over time is a task: an action, a timer, an animation's playhead.
// The scheduler advances them once a frame, in the order in which they were started.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A moment this close to a frame's end belongs to that frame, whatever rounding has done to it.
inline constexpr float kTimeSlack = 1e-5f;

class Task {
public:
    virtual ~Task() = default;
    virtual void advance(float seconds) = 0;

    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

private:
    bool m_ended = false;
    bool m_paused = false;
};

// Fires as often as its interval has elapsed, or once a frame when the interval is 0. The callback
// is given the seconds that the firing stands for.
class Timer : public Task {
public:
    using Callback = std::function<void(float)>;

    Timer(float interval, Callback callback, float delay = 0);
    void setInterval(float interval) { m_interval = interval; }
    void advance(float seconds) override;

private:
    float m_interval;
    double m_elapsed;
    Callback m_callback;
};

class Scheduler {
public:
    // A task added during a frame is first advanced in the next one.
    void add(std::shared_ptr<Task> task);

    // A timer that belongs to no node and runs on every scene, until it is ended.
    std::shared_ptr<Task> every(float interval, Timer::Callback callback, float delay = 0);

    void advance(float seconds);
    void clear();

private:
    std::vector<std::shared_ptr<Task>> m_tasks;
};

Scheduler& scheduler();

}  // namespace engine
