/*
 * Moves one offset along by whichever of four motions is in force. The caller grabs and pulls
 * while a finger drags, then lets go into a glide, or sends the offset to a goal, and passes the
 * time to advance. While held, pull places the offset and advance only measures the speed that the
 * glide starts from. Coasting, springing and travelling all end in jumpTo, which clamps the offset
 * and brings it to rest.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSpeedMemory = 0.04f;  // seconds over which the finger's speed is averaged
constexpr float kTopSpeed = 7000;
constexpr float kRestSpeed = 15;
constexpr float kRestDistance = 0.5f;
constexpr float kFriction = 2.2f;  // the rate per second at which a glide dies away
constexpr float kSpringRate = 14;
constexpr float kRubberGive = 0.55f;

// Beyond an end the content follows the finger less and less, and never by a whole view.
float stretchFor(float pull, float viewLength) {
    // With a view of 100, a pull of 100 eases to 55 and shows as 55 * 100 / 155, about 35.5.
    const float eased = pull * kRubberGive;
    return eased * viewLength / (viewLength + std::abs(eased));
}

// The inverse of stretchFor: 35.5 gives back about 100. The floor of 1 keeps the divisor above
// zero.
float pullFor(float stretch, float viewLength) {
    return stretch * viewLength / std::max(viewLength - std::abs(stretch), 1.0f) / kRubberGive;
}

}  // namespace

float Scroller::withinEnds(float offset) const {
    return std::clamp(offset, 0.0f, m_range);
}

void Scroller::setLengths(float view, float content) {
    // At least 1, as an empty view would make stretchFor divide 0 by 0.
    m_viewLength = std::max(view, 1.0f);
    m_range = std::max(content - view, 0.0f);
    m_offset = withinEnds(m_offset);
    m_goal = withinEnds(m_goal);
}

void Scroller::grab() {
    const float inside = withinEnds(m_offset);
    // Undoes the stretch, so that content caught while it springs back does not jump under the
    // finger.
    m_origin = inside + pullFor(m_offset - inside, m_viewLength);
    m_pulled = m_pulledLastFrame = m_velocity = 0;
    m_motion = Motion::Held;
}

void Scroller::pull(float distance) {
    m_pulled = distance;
    const float wanted = m_origin + distance;
    m_offset = withinEnds(wanted);
    if (m_bounces) m_offset += stretchFor(wanted - m_offset, m_viewLength);
}

void Scroller::brake() {
    if (m_motion == Motion::Gliding) m_velocity = 0;
}

void Scroller::jumpTo(float offset) {
    m_offset = withinEnds(offset);
    m_velocity = 0;
    m_motion = Motion::Resting;
}

void Scroller::travelTo(float offset, float seconds) {
    m_origin = m_offset;
    m_goal = withinEnds(offset);
    m_duration = seconds;
    m_elapsed = m_velocity = 0;
    m_motion = Motion::Travelling;
}

void Scroller::advance(float seconds) {
    if (seconds <= 0) return;
    switch (m_motion) {
        case Motion::Resting: break;
        case Motion::Held: measureSpeed(seconds); break;
        case Motion::Gliding:
            m_offset == withinEnds(m_offset) ? coast(seconds) : spring(seconds);
            break;
        case Motion::Travelling: travel(seconds); break;
    }
}

void Scroller::measureSpeed(float seconds) {
    const float speed = std::clamp((m_pulled - m_pulledLastFrame) / seconds, -kTopSpeed, kTopSpeed);
    // A frame of 0.04 s leaves the old speed a weight of 37%, so a finger that rests before it
    // lifts hardly flings.
    m_velocity = std::lerp(speed, m_velocity, std::exp(-seconds / kSpeedMemory));
    m_pulledLastFrame = m_pulled;
}

void Scroller::coast(float seconds) {
    const float slower = m_velocity * std::exp(-kFriction * seconds);
    // The dying speed summed exactly over the frame: 2200 could glide 1000 at most.
    const float wanted = m_offset + (m_velocity - slower) / kFriction;
    const bool hitsEnd = wanted != withinEnds(wanted);
    if (std::abs(slower) < kRestSpeed || (hitsEnd && !m_bounces)) return jumpTo(wanted);
    // Only the time past the end goes to the spring. The speed is not 0 here, as a slow glide has
    // already returned.
    const float secondsBeyond = (wanted - withinEnds(wanted)) / m_velocity;
    m_offset = withinEnds(wanted);
    m_velocity = slower;
    if (hitsEnd) spring(secondsBeyond);
}

// Critically damped and solved exactly, so that it is the same at any frame rate.
void Scroller::spring(float seconds) {
    const float end = withinEnds(m_offset);
    const float drift = m_velocity + kSpringRate * (m_offset - end);
    const float decay = std::exp(-kSpringRate * seconds);
    const float stretch = (m_offset - end + drift * seconds) * decay;
    m_offset = end + stretch;
    m_velocity = drift * decay - kSpringRate * stretch;
    // Both must be small, or content that is swinging through the end would stop dead.
    if (std::abs(stretch) < kRestDistance && std::abs(m_velocity) < kRestSpeed) jumpTo(end);
}

void Scroller::travel(float seconds) {
    m_elapsed += seconds;
    if (m_elapsed >= m_duration) return jumpTo(m_goal);
    const float remaining = 1 - m_elapsed / m_duration;
    // At half time only an eighth of the way is left. A duration of 0 has returned before the
    // division.
    m_offset = std::lerp(m_goal, m_origin, remaining * remaining * remaining);
}

}  // namespace engine
