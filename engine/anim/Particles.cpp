/*
 * Shows a particle effect as a node: it ages one showing while on stage, and draws by asking every
 * emitter for its particles at that age. The emitters of a file are read once and shared by all
 * nodes that use it; a node itself holds only its age, its seed and, for trails, the path it has
 * lately taken. keepAgeing schedules advance, which stops itself when the effect is over, so
 * whatever may revive the effect must call keepAgeing again.
 */
#include "engine/anim/Particles.h"

#include <glm/common.hpp>
#include <unordered_map>

#include "engine/anim/Emitter.h"
#include "engine/storage/JsonAsset.h"

namespace engine {
namespace {

using Effect = std::vector<Emitter>;

constexpr const char* kAgeing = "ageing";

const Effect& effectNamed(const std::string& file) {
    // State keeps a reference into this map. That holds because an unordered_map does not move its
    // elements when it grows, and nothing here erases them.
    static std::unordered_map<std::string, Effect> effects;
    // The entry is made before the file is read, so a file that yields no value leaves an empty
    // effect and is not tried again.
    const auto [entry, isNew] = effects.try_emplace(file);
    if (isNew && !file.empty()) {
        const auto read = [](const Json& json) {
            Effect effect;
            for (const Json& emitter : json.at("emitters")) effect.emplace_back(emitter);
            return effect;
        };
        entry->second = readJsonAsset(file, read).value_or(Effect());
    }
    return entry->second;
}

// Where in the window an effect has lately been.
class Path {
public:
    void clear() { m_points.clear(); }

    void add(double time, Vec2 position, double secondsToKeep) {
        m_points.push_back({time, position});
        // Looks at the second point, so that one point from before the kept span stays for at() to
        // blend from. Keeping 1 second at time 2, points at 0, 0.5 and 1.2 lose only the first.
        while (m_points.size() > 1 && m_points[1].time < time - secondsToKeep) {
            m_points.erase(m_points.begin());
        }
    }

    std::optional<Vec2> at(double time) const {
        if (m_points.empty()) return std::nullopt;
        // Needs the points in order of time, which holds as the age only grows until restart
        // clears the path. The next point is strictly later than the time asked for, so the share
        // below does not divide by zero.
        const auto next = std::ranges::upper_bound(m_points, time, {}, &Point::time);
        if (next == m_points.begin()) return next->position;
        const Point& last = *(next - 1);
        if (next == m_points.end()) return last.position;
        // Between points at 1.0 and 1.2, time 1.05 gives a share of 0.25.
        const float share = (time - last.time) / (next->time - last.time);
        return glm::mix(last.position, next->position, share);
    }

private:
    struct Point {
        double time;
        Vec2 position;
    };

    std::vector<Point> m_points;
};

}  // namespace

struct Particles::State {
    const Effect& effect;
    Showing showing{};
    Path path{};
    float trailSeconds = 0;
    std::optional<const Picture*> picture{};  // in place of the emitters' own
    bool removesItself = false;
};

Particles* Particles::once(const std::string& file) {
    Particles* particles = create(file);
    particles->setRemovesItself(true);
    return particles;
}

Particles::Particles(const std::string& file) : m_state(new State{effectNamed(file)}) {
    for (const Emitter& emitter : m_state->effect) {
        if (!emitter.leavesTrail()) continue;
        // Stays 0 when no emitter leaves a trail, and then advance records no path.
        m_state->trailSeconds = std::max(m_state->trailSeconds, emitter.longestLife());
    }
    restart();
}

Particles::~Particles() = default;

void Particles::setRemovesItself(bool removes) {
    m_state->removesItself = removes;
    keepAgeing();
}

void Particles::restart() {
    static std::uint32_t nextSeed = 0;
    m_state->showing = {nextSeed};
    // Reserves one seed for each emitter, as draw counts upwards from the first. A showing of
    // three emitters that starts at 5 uses 5, 6 and 7, and the next one starts at 8.
    nextSeed += m_state->effect.size();
    m_state->path.clear();
    keepAgeing();
}

bool Particles::isOver() const {
    // An effect without emitters counts as over at once, so the first advance ends it.
    return std::ranges::all_of(m_state->effect, [&](const Emitter& emitter) {
        return m_state->showing.age >= emitter.endsAt();
    });
}

void Particles::setPicture(const std::string& name) {
    m_state->picture = pictures::get(name);
}

void Particles::onEnter() {
    keepAgeing();
}

void Particles::keepAgeing() {
    // Does nothing off stage; onEnter calls it again when the node arrives there.
    if (isOnStage()) schedule(kAgeing, 0, [this](float seconds) { advance(seconds); });
}

void Particles::advance(float seconds) {
    m_state->showing.age += seconds;
    if (m_state->trailSeconds > 0) {
        // Recorded after the age has grown, so the point carries the same time that draw uses for
        // this frame.
        m_state->path.add(m_state->showing.age, toWindow({0, 0}), m_state->trailSeconds);
    }
    if (!isOver()) return;
    unschedule(kAgeing);
    // Comes last, so that nothing here touches the node after its removal.
    if (m_state->removesItself) remove();
}

void Particles::draw(Canvas& canvas, const DrawState& state) const {
    // Works on a copy, because the seed counts up with each emitter while the stored one must stay
    // the same from frame to frame.
    Showing showing = m_state->showing;
    for (const Emitter& emitter : m_state->effect) {
        emitter.forEachAlive(showing, [&](const Particle& particle) {
            const Picture* picture = m_state->picture.value_or(particle.picture);
            if (!picture) return;
            Transform space = state.transform;
            if (emitter.leavesTrail()) {
                // Replaces the translation with the place the node had when the particle was born,
                // so a trail stays behind a moving node. Its rotation and scale still follow the
                // node's current ones.
                space[2] = {m_state->path.at(particle.bornAt).value_or(Vec2(space[2])), 1};
            }
            // One scale for both axes keeps the picture's proportions: a width of 16 for a picture
            // 64 wide gives 0.25.
            const Vec2 scale(particle.width / picture->size().width);
            canvas.drawPicture({space * placement(particle.position, particle.rotation, scale),
                                modulate(state.tint, particle.tint)},
                               *picture, Rect::around({0, 0}, picture->size()), {emitter.blend()});
        });
        ++showing.seed;
    }
}

}  // namespace engine
