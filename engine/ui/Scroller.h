// The physics of a scrolling view along its one axis. The offset is the distance scrolled from the
// start: it follows the finger, glides on, springs back from beyond the ends, or travels to a goal.
#pragma once

namespace engine {

class Scroller {
public:
    enum class Motion { Resting, Held, Gliding, Travelling };

    Motion motion() const { return m_motion; }
    float offset() const { return m_offset; }
    float range() const { return m_range; }
    float velocity() const { return m_velocity; }

    void setLengths(float view, float content);
    void setBounces(bool bounces) { m_bounces = bounces; }

    void grab();
    // `distance` is how far the finger has come since the grab.
    void pull(float distance);
    void letGo() { m_motion = Motion::Gliding; }
    // Takes the speed out of a glide; what is beyond an end still springs back.
    void brake();

    // Both keep within the ends.
    void jumpTo(float offset);
    void travelTo(float offset, float seconds);

    void advance(float seconds);

private:
    float withinEnds(float offset) const;
    void measureSpeed(float seconds);
    void coast(float seconds);
    void spring(float seconds);
    void travel(float seconds);

    Motion m_motion = Motion::Resting;
    float m_offset = 0;
    float m_velocity = 0;
    float m_range = 0;
    float m_viewLength = 1;
    bool m_bounces = true;

    float m_origin = 0;  // where the pull or the journey began
    float m_pulled = 0;
    float m_pulledLastFrame = 0;
    float m_goal = 0;
    float m_duration = 0;
    float m_elapsed = 0;
};

}  // namespace engine
