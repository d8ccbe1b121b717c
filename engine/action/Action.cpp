/*
 * Plays a step on one node as a scheduler task, and lets actions be copied as values by cloning
 * the step they own. The task begins its step once, seeks it to the elapsed time on each advance,
 * and finishes it and ends itself when the duration is reached.
 */
#include "engine/action/Action.h"

#include "engine/action/Step.h"

namespace engine {
namespace {

class ActionTask : public Task {
public:
    ActionTask(Action action, Node& node) : m_action(std::move(action)), m_run{node, *this} {}

    void advance(float seconds) override {
        Step& step = m_action.step();
        if (!std::exchange(m_begun, true)) step.begin(m_run);
        m_elapsed += seconds;
        // The slack lets a frame that lands a hair short of the end finish the step instead of
        // seeking it.
        if (m_elapsed + kTimeSlack < step.duration()) {
            step.seek(m_run, m_elapsed);
            return;
        }
        step.finish(m_run);
        end();
    }

private:
    Action m_action;
    Run m_run;
    double m_elapsed = 0;
    bool m_begun = false;
};

}  // namespace

Action::Action(std::unique_ptr<Step> step) : m_step(std::move(step)) {}
// A moved-from action owns no step, so it must not be copied, only assigned to or destroyed.
Action::Action(const Action& other) : m_step(other.m_step->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
    m_step = std::move(other.m_step);
    return *this;
}

float Action::duration() const {
    return m_step->duration();
}

std::shared_ptr<Task> taskFor(Action action, Node& node) {
    return std::make_shared<ActionTask>(std::move(action), node);
}

}  // namespace engine
