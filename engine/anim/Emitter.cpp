/*
 * Works out, for any age of an effect, which particles are alive and how each one looks, with
 * nothing kept between calls. The constructor reads the settings from JSON, forEachAlive turns an
 * age into the particle numbers worth asking about, and particle() rolls the dice of one number
 * and computes its flight. The same seed, number and age give the same particle, so the order of
 * the rolls is part of how an effect looks: adding one in the middle changes all that follow.
 */
#include "engine/anim/Emitter.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/storage/JsonAsset.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr float kMostParticles = 5000;
constexpr float kLeastDrag = 0.01f;  // below this the formula for drag loses its precision

// A list of values at even steps over a particle's life.
std::vector<float> readCurve(const Json& json, const char* field, std::vector<float> fallback) {
    const auto curve = json.value(field, fallback);
    // The default given to json.value covers only a missing field, so an empty list needs its own
    // check; along() requires at least one value.
    return curve.empty() ? fallback : curve;
}

// The share must lie between 0 and 1. For the values 1, 3, 2 a share of 0.75 is place 1.5, halfway
// from 3 to 2, so 2.5. The min keeps the second index in the list when the share is 1 or there is
// only one value.
float along(const std::vector<float>& curve, float share) {
    const float place = share * (curve.size() - 1);
    const auto step = static_cast<std::size_t>(place);
    return std::lerp(curve[step], curve[std::min(step + 1, curve.size() - 1)], place - step);
}

struct Flight {
    Vec2 way;
    Vec2 velocity;
};

// Solves the motion in one go, so a particle's age can jump to any value. With drag, the velocity
// decays towards gravity / drag: a gravity of -100 and a drag of 2 settle at -50. A negative drag
// counts as none.
Flight fly(Vec2 velocity, Vec2 gravity, float drag, float seconds) {
    if (drag < kLeastDrag) {
        return {(velocity + gravity * seconds / 2.f) * seconds, velocity + gravity * seconds};
    }
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * (1 - left) / drag,
            terminal + (velocity - terminal) * left};
}

}  // namespace

// The random numbers of one particle: a counter, scrambled.
class Emitter::Dice {
public:
    Dice(std::uint32_t seed, std::uint64_t particle)
        : m_counter((std::uint64_t{seed} << 36) + (particle << 4)) {}

    float unit() {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        std::uint64_t bits = ++m_counter;
        for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * kGoldenRatio;
        // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1 and the
        // index in oneOf stays inside its list.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }
    float within(Range range) { return std::lerp(range.least, range.most, unit()); }
    auto oneOf(const auto& items) { return items[static_cast<int>(unit() * items.size())]; }

private:
    std::uint64_t m_counter;
};

Emitter::Emitter(const Json& json)
    : m_sizes(readCurve(json, "sizes", {1})),
      m_opacities(readCurve(json, "opacities", {255, 0})),
      m_blend(json.value("additive", false) ? Blend::Additive : Blend::Normal),
      m_aligned(json.value("aligned", false)),
      m_trail(json.value("trail", false)),
      m_burst(static_cast<int>(std::clamp(json.value("burst", 0.f), 0.f, kMostParticles))),
      m_rate(std::clamp(json.value("rate", 0.f), 0.f, kMostParticles)),
      m_delay(std::max(json.value("delay", 0.f), 0.f)),
      m_duration(json.value("duration", 0.f)),
      m_drag(json.value("drag", 0.f)),
      m_centre(readVec2(json, "at")),
      m_area(readVec2(json, "area")),
      m_gravity(readVec2(json, "gravity")),
      m_life(readRange(json, "life", {})),
      m_radius(readRange(json, "radius", {})),
      m_angle(readRange(json, "angle", {0, 360})),
      m_speed(readRange(json, "speed", {})),
      m_size(readRange(json, "size", {})),
      m_rotation(readRange(json, "rotation", {})),
      m_spin(readRange(json, "spin", {})) {
    // A missing "pictures" field throws, while an empty list is allowed.
    for (const Json& name : json.at("pictures")) m_pictures.push_back(pictures::get(name));
    for (const Json& color : itemsOf(json, "colors")) m_colors.push_back(readColor(color));
    // oneOf needs something to pick from. The null picture marks particles that Particles draws
    // only when it has been given a picture of its own.
    if (m_pictures.empty()) m_pictures.push_back(nullptr);
    if (m_colors.empty()) m_colors.push_back(kWhite);
}

Emitter::Range Emitter::readRange(const Json& json, const char* field, Range fallback) {
    if (!json.contains(field)) return fallback;
    const Json& range = json[field];
    // A single number gives a range with equal ends, and a pair may come in either order: 3
    // becomes 3 to 3, and [5, 2] becomes 2 to 5.
    const Vec2 ends = range.is_array() ? readVec2(range) : Vec2(range.get<float>());
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

double Emitter::emitsUntil() const {
    // Without a rate there is only the burst, so emission ends with the delay. A negative duration
    // emits without end, which makes endsAt infinite too.
    return m_delay + (m_rate == 0 ? 0 : m_duration < 0 ? kNever : m_duration);
}

double Emitter::endsAt() const {
    return emitsUntil() + m_life.most;
}

void Emitter::forEachAlive(const Showing& showing,
                           const std::function<void(const Particle&)>& visit) const {
    if (showing.age < m_delay || showing.age >= endsAt()) return;
    const auto show = [&](std::uint64_t number, double bornAt) {
        if (const auto alive = particle({showing.seed, number}, bornAt, showing.age)) visit(*alive);
    };
    for (int number = 0; number < m_burst; ++number) show(number, m_delay);
    if (m_rate == 0) return;

    // Counts the streamed particles born before a time. At a rate of 10 and no delay, time 0.25
    // gives 3, for those born at 0, 0.1 and 0.2.
    const auto bornBefore = [&](double time) {
        return static_cast<std::uint64_t>(std::ceil(std::max(time - m_delay, 0.0) * m_rate));
    };
    const std::uint64_t end = bornBefore(std::min(showing.age, emitsUntil()));
    // Skips those that even the longest life could not have kept alive. At age 5 with a rate of 10
    // and lives up to 2, it visits numbers 30 to 49 instead of starting from 0.
    for (auto number = bornBefore(showing.age - m_life.most); number < end; ++number) {
        // Streamed numbers follow those of the burst, so no two particles share their dice.
        show(m_burst + number, m_delay + number / static_cast<double>(m_rate));
    }
}

std::optional<Particle> Emitter::particle(Dice dice, double bornAt, double now) const {
    const float age = std::max(now - bornAt, 0.0);
    const float life = dice.within(m_life);
    // Also drops every particle with a life of 0, so the divisions by life below are sound.
    if (age >= life) return std::nullopt;

    const float angle = glm::radians(dice.within(m_angle));
    // Angle 0 points along positive y and 90 along positive x; the atan2 below takes x first to
    // match.
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    Vec2 birthplace = m_centre + m_area * (Vec2{dice.unit(), dice.unit()} - kMiddle);
    birthplace += direction * dice.within(m_radius);
    const auto [way, velocity] = fly(direction * dice.within(m_speed), m_gravity, m_drag, age);

    float rotation = dice.within(m_rotation);
    rotation += dice.within(m_spin) * age;
    if (m_aligned) {
        // A velocity of zero has no direction, so the launch angle stands in for it.
        rotation += glm::degrees(velocity == Vec2(0) ? angle : std::atan2(velocity.x, velocity.y));
    }
    const float opacity = std::clamp(along(m_opacities, age / life), 0.f, 255.f);
    // Braces evaluate their values from left to right, which fixes the order of the picture, size
    // and colour rolls.
    return Particle{dice.oneOf(m_pictures),
                    bornAt,
                    birthplace + way,
                    rotation,
                    dice.within(m_size) * along(m_sizes, age / life),
                    modulate(dice.oneOf(m_colors), kWhite.withAlpha(opacity))};
}

}  // namespace engine
