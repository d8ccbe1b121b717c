// One source of particles. It keeps none: each particle's whole flight follows from its number and
// a seed, so an effect can be drawn at any age without having been drawn before.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Canvas.h"

namespace engine {

// One showing of an effect, with its age in seconds since it began.
struct Showing {
    std::uint32_t seed = 0;
    double age = 0;
};

struct Particle {
    const Picture* picture;
    double bornAt;
    Vec2 position;
    float rotation;
    float width;
    Color tint;
};

class Emitter {
public:
    // Throws when the description is malformed.
    explicit Emitter(const nlohmann::json& json);

    Blend blend() const { return m_blend; }
    bool leavesTrail() const { return m_trail; }
    float longestLife() const { return m_life.most; }
    // When the last particle has died.
    double endsAt() const;
    // Oldest first.
    void forEachAlive(const Showing& showing,
                      const std::function<void(const Particle&)>& visit) const;

private:
    struct Range {
        float least = 0, most = 0;
    };
    class Dice;

    static Range readRange(const nlohmann::json& json, const char* field, Range fallback);
    double emitsUntil() const;
    std::optional<Particle> particle(Dice dice, double bornAt, double now) const;

    std::vector<const Picture*> m_pictures;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes, m_opacities;
    Blend m_blend;
    bool m_aligned, m_trail;
    int m_burst;
    float m_rate, m_delay, m_duration, m_drag;
    Vec2 m_centre, m_area, m_gravity;
    Range m_life, m_radius, m_angle, m_speed, m_size, m_rotation, m_spin;
};

}  // namespace engine
