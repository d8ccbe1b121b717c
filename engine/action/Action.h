// Actions change a node over time. They are values, built from small functions so that an
// animation reads like its description:
//
//     coin->run(sequence(ease(Ease::backOut, scaleTo(0.3f, 1)), delay(1), removeSelf()));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Ease.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;
class Step;

class Action {
public:
    explicit Action(std::unique_ptr<Step> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    float duration() const;
    Step& step() { return *m_step; }

private:
    std::unique_ptr<Step> m_step;
};

// Moves that run on one node at once add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int hops = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int hops = 1);
// Along a cubic curve.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float degrees);  // the short way round
Action rotateBy(float seconds, float degrees);
Action turnBy(float seconds, float degrees);  // about the vertical axis

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

// Calls `apply` every frame with the share of the time that has passed.
Action tween(float seconds, std::function<void(Node& node, float progress)> apply);
Action delay(float seconds);

Action call(std::function<void()> callback);
Action placeAt(Vec2 position);
Action show();
Action hide();
Action removeSelf();

// Every call in a sequence fires once and in order, whatever an ease overshoots and however long a
// frame is. When a call stops the sequence, only the instant steps right after it still happen.
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);  // may be the last step of a sequence
Action ease(Ease curve, Action action);

template <class... Rest>
Action sequence(Action first, Action second, Rest... rest) {
    std::vector<Action> steps;
    for (Action* step : {&first, &second, &rest...}) steps.push_back(std::move(*step));
    return sequence(std::move(steps));
}

template <class... Rest>
Action together(Action first, Action second, Rest... rest) {
    std::vector<Action> parts;
    for (Action* part : {&first, &second, &rest...}) parts.push_back(std::move(*part));
    return together(std::move(parts));
}

}  // namespace engine
