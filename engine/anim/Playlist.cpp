/*
 * Moves a track's playhead, reports the animations that have run through, and writes the result
 * into a pose. queue() stores a start time on the playhead of the entry before it; advance()
 * crosses those times one by one through run() and start(). While a fade lasts, apply() mixes the
 * previous animation into the current one.
 */
#include "engine/anim/Playlist.h"

#include <cmath>

#include "engine/core/Scheduler.h"

namespace engine {

// With a duration of 2 and 3 rounds done, a loop's round ends at 8; played once, it ends at 2.
double Playlist::Playback::roundEnd() const {
    return animation->duration * (mode == Play::Loop ? rounds + 1 : 1);
}

bool Playlist::Playback::hasRoundsToGo() const {
    // A loop of zero length has just one round, or it would complete again on each advance.
    return animation && (rounds == 0 || (mode == Play::Loop && animation->duration > 0));
}

void Playlist::Playback::apply(Pose& pose) const {
    if (!animation) return;
    const double duration = animation->duration;
    const bool loops = mode == Play::Loop && duration > 0;
    animation->apply(loops ? std::fmod(time, duration) : rounds > 0 ? duration : time, pose);
}

void Playlist::play(const Animation& animation, Play mode, const Mixes& mixes) {
    m_waiting.clear();
    start({&animation, mode}, mixes);
}

void Playlist::queue(const Animation& animation, Play mode, float delay, const Mixes& mixes) {
    if (!current()) return play(animation, mode, mixes);
    const Playback& before = m_waiting.empty() ? m_current : m_waiting.back().playback;
    m_waiting.push_back({{&animation, mode}, delay > 0 ? delay : before.roundEnd()});
}

void Playlist::start(Playback next, const Mixes& mixes) {
    // Looked up before the exchange below, while current() is still the outgoing animation.
    const auto mix = mixes.find({current(), next.animation});
    m_fadeSeconds = mix == mixes.end() ? 0 : mix->second;
    m_previous = std::exchange(m_current, next);
}

void Playlist::advance(double seconds, const Mixes& mixes,
                       std::vector<const Animation*>& completed) {
    while (!m_waiting.empty() &&
           m_current.time + seconds + kTimeSlack >= m_waiting.front().startsAt) {
        // At 0.9 with a start at 1.0, a step of 0.3 spends 0.1 here and leaves 0.2 for the next
        // animation.
        const double untilNext = std::max(m_waiting.front().startsAt - m_current.time, 0.0);
        run(untilNext, completed);
        seconds = std::max(seconds - untilNext, 0.0);
        start(m_waiting.front().playback, mixes);
        m_waiting.erase(m_waiting.begin());
    }
    run(seconds, completed);
}

void Playlist::run(double seconds, std::vector<const Animation*>& completed) {
    m_current.time += seconds;
    m_previous.time += seconds;
    if (m_current.hasRoundsToGo() && m_current.time + kTimeSlack >= m_current.roundEnd()) {
        const double duration = current()->duration;
        // A step across several rounds counts them all but reports one completion.
        m_current.rounds = duration > 0 ? std::floor((m_current.time + kTimeSlack) / duration) : 1;
        completed.push_back(current());
    }
}

void Playlist::apply(Pose& pose) const {
    if (!isFading()) return m_current.apply(pose);
    Pose before = pose;
    m_previous.apply(before);
    m_current.apply(pose);
    // At 0.1 of a 0.4 second fade, the previous animation keeps a share of 0.75.
    pose.blendTowards(before, 1 - m_current.time / m_fadeSeconds);
}

bool Playlist::isAtRest() const {
    return !m_current.hasRoundsToGo() && !isFading() && m_waiting.empty();
}

}  // namespace engine
