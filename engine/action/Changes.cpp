// The plain actions: those that move, scale, turn or fade a node, and the instant ones.
#include <cmath>
#include <glm/common.hpp>

#include "engine/action/Step.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Reads a value when it begins, then applies that value and its progress every frame.
template <class Read, class Apply>
class Change : public StepOf<Change<Read, Apply>> {
public:
    Change(float seconds, Read read, Apply apply)
        : StepOf<Change>(seconds), m_read(read), m_apply(std::move(apply)) {}

    // Reading the start here and not in the constructor lets a change later in a sequence start
    // from what the steps before it left behind.
    void begin(const Run& run) override { m_start = (run.node.*m_read)(); }
    // Each call writes an absolute value worked out from the start, so of two changes to the same
    // property the one applied last wins, unlike moves, which add up.
    void seek(const Run& run, double time) override {
        m_apply(run.node, m_start, this->progressAt(time));
    }

private:
    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_start{};
};

// Deduces the getter and lambda types, since a caller could not spell the type of a lambda.
template <class Read, class Apply>
Action change(float seconds, Read read, Apply apply) {
    return actionOf<Change<Read, Apply>>(seconds, read, std::move(apply));
}

// Follows a path from wherever the node stands, and takes along what others move it meanwhile.
template <class Path>
class Move : public StepOf<Move<Path>> {
public:
    Move(float seconds, Path path) : StepOf<Move>(seconds), m_path(path) {}

    void begin(const Run& run) override {
        // Setting both to the same position makes the first seek find no drift unless something
        // else has moved the node since.
        m_start = m_lastSet = run.node.position();
        m_drift = {0, 0};
    }
    void seek(const Run& run, double time) override {
        // Whatever moved the node since the last seek joins the drift. If this move set x to 10
        // and another then brought it to 13, the drift is 3 and is added to every later point of
        // the path. The drift must be read before the new position is set, or the other move would
        // be lost.
        m_drift += run.node.position() - m_lastSet;
        m_lastSet = m_path(m_start, this->progressAt(time)) + m_drift;
        run.node.setPosition(m_lastSet);
    }

private:
    Path m_path;
    Vec2 m_start{};
    Vec2 m_lastSet{};
    Vec2 m_drift{};
};

template <class Path>
Action along(float seconds, Path path) {
    return actionOf<Move<Path>>(seconds, path);
}

// Acts in finish alone and has no duration. Seeking it does nothing, so an ease that seeks many
// times cannot repeat the effect.
template <class Effect>
class Instant : public StepOf<Instant<Effect>> {
public:
    explicit Instant(Effect effect) : StepOf<Instant>(0), m_effect(std::move(effect)) {}
    void finish(const Run& run) override { m_effect(run.node); }

private:
    Effect m_effect;
};

template <class Effect>
Action instant(Effect effect) {
    return actionOf<Instant<Effect>>(std::move(effect));
}

class Tween : public StepOf<Tween> {
public:
    // With zero seconds, progressAt gives 1, so finish still applies the end state once. The
    // function must not be empty, as calling an empty std::function throws.
    Tween(float seconds, std::function<void(Node&, float)> apply)
        : StepOf(seconds), m_apply(std::move(apply)) {}
    void seek(const Run& run, double time) override { m_apply(run.node, progressAt(time)); }

private:
    std::function<void(Node&, float)> m_apply;
};

// Inherits a seek that does nothing; its duration alone holds back what follows in a sequence.
class Delay : public StepOf<Delay> {
public:
    using StepOf::StepOf;
};

using glm::mix;

// Each hop is a parabola that is 0 at both ends and reaches the full height at phase 0.5. With two
// hops, progress 0.25 and 0.75 are the tops, and progress 1 wraps to phase 0, so the node lands
// exactly on its path.
Vec2 hop(float height, int hops, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(hops), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Blends neighbouring points again and again until one is left. The middle blend serves both
// halves, so it is worked out once. At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const Vec2 between = mix(control1, control2, t);
    return mix(mix(mix(start, control1, t), between, t), mix(between, mix(control2, end, t), t), t);
}

}  // namespace

// Ends at the position plus any drift that Move has gathered, so it is exact only when nothing
// else moves the node meanwhile.
Action moveTo(float seconds, Vec2 position) {
    return along(seconds, [=](Vec2 start, float t) { return mix(start, position, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return along(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action jumpTo(float seconds, Vec2 position, float height, int hops) {
    return along(seconds, [=](Vec2 start, float t) {
        return mix(start, position, t) + hop(height, hops, t);
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int hops) {
    return along(seconds,
                 [=](Vec2 start, float t) { return start + offset * t + hop(height, hops, t); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return along(seconds, [=](Vec2 start, float t) {
        return cubic(start, control1, control2, position, t);
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, &Node::scale, [=](Node& node, Vec2 start, float t) {
        node.setScale(mix(start.x, scaleX, t), mix(start.y, scaleY, t));
    });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [=](Node& node, float start, float t) {
        // The remainder lies between -180 and 180, which picks the shorter way. From 350 to 10 it
        // is 20, so the rotation runs from -10, the same as 350, up to 10. Counting back from the
        // target makes it end on exactly the given degrees.
        node.setRotation(degrees - std::remainder(degrees - start, 360.0f) * (1 - t));
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::rotation,
                  [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

Action turnBy(float seconds, float degrees) {
    return change(seconds, &Node::turn,
                  [=](Node& node, float start, float t) { node.setTurn(start + degrees * t); });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity, [=](Node& node, int start, float t) {
        // Rounds to the nearest step, since a plain cast would drop a blend of 254.9 to 254.
        node.setOpacity(static_cast<int>(std::lround(mix(float(start), float(opacity), t))));
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return actionOf<Tween>(seconds, std::move(apply));
}

Action delay(float seconds) {
    return actionOf<Delay>(seconds);
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        // An empty callback is allowed and makes the step do nothing.
        if (callback) callback();
    });
}

Action placeAt(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

}  // namespace engine
