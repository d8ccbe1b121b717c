// The one finger and the keys. A touch is offered to the shown nodes that listen, front-most first,
// until one claims and swallows it; all who claimed it then hear how it moves and ends.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

enum class Key { Back = 6 };

// All points are in window space.
struct Touch {
    Vec2 position{};
    Vec2 start{};
};

struct TouchListener {
    std::function<bool(const Touch&)> began{};  // true claims the touch; unset claims every one
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    bool swallows = true;  // read after `began` has run

    // What a listener that shares has swallowed still reaches those of its ancestors that overhear:
    // this is how a list is dragged by one of its buttons.
    bool shares = false;
    bool overhears = false;
};

}  // namespace engine
