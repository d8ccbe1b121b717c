// Actions made of other actions: in a row, at once, again and again, and eased.
#include <algorithm>
#include <limits>

#include "engine/action/Step.h"

namespace engine {
namespace {

// A stopped action shows nothing more, but the instant steps next in line still happen.
bool mayBegin(const Run& run, const Step& step) {
    // A sequence or group made only of instant steps also has duration 0, so it still happens as a
    // whole after a stop.
    return !run.task.hasEnded() || step.duration() == 0;
}

class Sequence : public StepOf<Sequence> {
public:
    Sequence(float duration, std::vector<Action> steps)
        : StepOf(duration), m_steps(std::move(steps)) {}

    // Resets the cursor so that the same sequence can be played again, as Forever does each round.
    // The first step is not begun here but just before its first seek or finish.
    void begin(const Run&) override {
        m_current = 0;
        m_currentStart = 0;
        m_currentBegun = false;
    }

    // The sequence only moves on, and an overshoot stays inside the last timed step, so that an
    // ease can neither repeat a call nor fire the closing ones early.
    void seek(const Run& run, double time) override {
        // Passes through every step that the time has left behind. With a delay of 1, a call and a
        // move of 2, a frame at 2.5 finishes the delay, fires the call, then seeks the move to
        // 1.5.
        while (beginCurrent(run)) {
            const double end = m_currentStart + current().duration();
            // Also holds for an endless last step, as infinity compares equal to infinity. Instant
            // steps behind the last timed one are left for finish.
            const bool isLastTimed = end + kTimeSlack >= duration();
            if (isLastTimed || (current().duration() > 0 && time + kTimeSlack < end)) {
                const double into = time - m_currentStart;
                // Steps that start at time 0 may be seeked to a negative time, which an ease such
                // as backIn produces. Later steps are held at their start, because the steps
                // before them are already finished.
                current().seek(run, m_currentStart > 0 ? std::max(into, 0.0) : into);
                return;
            }
            finishCurrent(run);
        }
    }

    void finish(const Run& run) override {
        while (beginCurrent(run)) finishCurrent(run);
    }

private:
    Step& current() { return m_steps[m_current].step(); }

    // Gives false at the end of the list, or when the task has been stopped and the next step
    // takes time; both end the loops in seek and finish.
    bool beginCurrent(const Run& run) {
        if (m_current == m_steps.size() || !mayBegin(run, current())) return false;
        if (!std::exchange(m_currentBegun, true)) current().begin(run);
        return true;
    }

    // The cursor moves last, because current() depends on it until the duration has been added.
    void finishCurrent(const Run& run) {
        current().finish(run);
        m_currentStart += current().duration();
        m_currentBegun = false;
        ++m_current;
    }

    std::vector<Action> m_steps;
    std::size_t m_current = 0;
    double m_currentStart = 0;
    bool m_currentBegun = false;
};

class Together : public StepOf<Together> {
public:
    Together(float duration, std::vector<Action> parts)
        : StepOf(duration), m_parts(std::move(parts)) {}

    void begin(const Run& run) override {
        // Clears the marks of an earlier round, so that every part can finish again.
        m_finished.assign(m_parts.size(), false);
        for (Action& part : m_parts) part.step().begin(run);
    }

    void seek(const Run& run, double time) override {
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            const float end = m_parts[i].duration();
            // Parts shorter than the whole finish on time, while the longest wait for finish, so
            // an overshoot cannot end them early. With parts of 1 and 3 seconds, time 1.2 finishes
            // the first and seeks the second.
            if (end < duration() && time + kTimeSlack >= end) {
                finishPart(run, i);
            } else if (!m_finished[i] && end > 0 && !run.task.hasEnded()) {
                // The task is asked again for each part, since a call in an earlier part may have
                // stopped it during this same loop.
                m_parts[i].step().seek(run, time);
            }
        }
    }

    void finish(const Run& run) override {
        for (std::size_t i = 0; i < m_parts.size(); ++i) finishPart(run, i);
    }

private:
    void finishPart(const Run& run, std::size_t index) {
        if (m_finished[index] || !mayBegin(run, m_parts[index].step())) return;
        m_finished[index] = true;
        m_parts[index].step().finish(run);
    }

    std::vector<Action> m_parts;
    std::vector<bool> m_finished;
};

class Forever : public StepOf<Forever> {
public:
    // The infinite duration keeps ActionTask from reaching finish and makes a sequence treat this
    // as its last timed step.
    explicit Forever(Action round)
        : StepOf(std::numeric_limits<float>::infinity()), m_round(std::move(round)) {}

    void begin(const Run& run) override {
        m_roundStart = 0;
        m_round.step().begin(run);
    }

    void seek(const Run& run, double time) override {
        Step& round = m_round.step();
        // A long frame plays out every round it covers. With a round of 1 second, time 2.5
        // finishes two rounds and seeks the third to 0.5.
        while (time + kTimeSlack >= m_roundStart + round.duration()) {
            round.finish(run);
            if (run.task.hasEnded()) return;
            round.begin(run);
            // A round without duration would keep this loop going forever, so it runs once for
            // each seek.
            if (round.duration() == 0) return;  // once a frame
            m_roundStart += round.duration();
        }
        round.seek(run, std::max(time - m_roundStart, 0.0));
    }

private:
    Action m_round;
    double m_roundStart = 0;
};

class Eased : public StepOf<Eased> {
public:
    // The base class is set up before the members, so the duration is read before inner is moved
    // away.
    Eased(Ease curve, Action inner)
        : StepOf(inner.duration()), m_curve(curve), m_inner(std::move(inner)) {}

    void begin(const Run& run) override { m_inner.step().begin(run); }
    void seek(const Run& run, double time) override {
        // The curve's result is stretched back to seconds: 1.1 on a 2 second action seeks to 2.2,
        // so inner steps must bear times outside their duration.
        m_inner.step().seek(run, m_curve(progressAt(time)) * duration());
    }
    // Passes the curve by, so the inner action ends at its true end even if the curve does not end
    // on exactly 1.
    void finish(const Run& run) override { m_inner.step().finish(run); }

private:
    Ease m_curve;
    Action m_inner;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    // Summing in double keeps rounding errors small over many short steps.
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return actionOf<Sequence>(static_cast<float>(duration), std::move(steps));
}

Action together(std::vector<Action> parts) {
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return actionOf<Together>(duration, std::move(parts));
}

Action repeat(int times, Action action) {
    // Every copy clones its step, so each round reads its own start: three times rotateBy(1, 90)
    // turns 270 degrees in 3 seconds. Zero or negative times give an empty sequence of no
    // duration.
    return sequence(std::vector<Action>(std::max(times, 0), action));
}

Action forever(Action action) {
    return actionOf<Forever>(std::move(action));
}

Action ease(Ease curve, Action action) {
    return actionOf<Eased>(curve, std::move(action));
}

}  // namespace engine
