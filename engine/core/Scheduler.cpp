/*
 * Advances the running tasks once for each call, then drops the ended ones and puts newcomers
 * behind the rest. A timer counts elapsed seconds and turns them into callbacks.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

// A delay starts the count below zero: interval 1 and delay 2 first fire after 3 seconds.
Timer::Timer(float interval, Callback callback, float delay)
    : m_interval(interval), m_elapsed(-delay), m_callback(std::move(callback)) {}

void Timer::advance(float seconds) {
    m_elapsed += seconds;
    if (m_interval <= 0) {
        if (m_elapsed < 0) return;
        m_elapsed = 0;
        m_callback(seconds);
        return;
    }
    // Time left over carries on: an interval of 0.5 advanced by 1.25 fires twice and keeps 0.25.
    // The conditions are read again each round because the callback may end the timer or change
    // its interval.
    while (m_interval > 0 && m_elapsed + kTimeSlack >= m_interval && !hasEnded()) {
        m_elapsed -= m_interval;
        m_callback(m_interval);
    }
}

void Scheduler::add(std::shared_ptr<Task> task) {
    m_tasks.push_back(std::move(task));
}

std::shared_ptr<Task> Scheduler::every(float interval, Timer::Callback callback, float delay) {
    auto timer = std::make_shared<Timer>(interval, std::move(callback), delay);
    add(timer);
    return timer;
}

void Scheduler::advance(float seconds) {
    // Tasks that are added meanwhile gather in m_tasks and join the others afterwards.
    auto tasks = std::exchange(m_tasks, {});
    for (const auto& task : tasks) {
        if (!task->hasEnded() && !task->isPaused()) task->advance(seconds);
    }
    std::erase_if(tasks, [](const auto& task) { return task->hasEnded(); });
    std::ranges::move(m_tasks, std::back_inserter(tasks));
    m_tasks = std::move(tasks);
}

void Scheduler::clear() {
    for (const auto& task : std::exchange(m_tasks, {})) task->end();
}

Scheduler& scheduler() {
    static auto* instance = new Scheduler;
    return *instance;
}

}  // namespace engine
