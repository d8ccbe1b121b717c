// What lies inside an action: something that is begun, shown at any moment, and finished.
// A copy of a step that has not begun runs on its own.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Scheduler.h"

namespace engine {

// One running of an action on a node.
struct Run {
    Node& node;
    const Task& task;
};

class Step {
public:
    explicit Step(float duration) : m_duration(duration > 0 ? duration : 0) {}
    virtual ~Step() = default;
    virtual std::unique_ptr<Step> clone() const = 0;

    float duration() const { return m_duration; }

    virtual void begin(const Run&) {}
    // Under an ease, `time` may run backwards and leave the duration at either end.
    virtual void seek(const Run&, double /*time*/) {}
    virtual void finish(const Run& run) { seek(run, m_duration); }

protected:
    float progressAt(double time) const {
        return m_duration > 0 ? static_cast<float>(time / m_duration) : 1;
    }

private:
    float m_duration;
};

template <class Derived>
class StepOf : public Step {
public:
    using Step::Step;
    std::unique_ptr<Step> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

template <class S, class... Args>
Action actionOf(Args&&... args) {
    return Action(std::make_unique<S>(std::forward<Args>(args)...));
}

// The task that plays an action on a node, from the next frame on.
std::shared_ptr<Task> taskFor(Action action, Node& node);

}  // namespace engine
