// Named broadcasts without a payload. An observer hears them until its owner dies or leaves;
// both may happen, and others may join, in the middle of a broadcast.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine::notifications {

// An owner has one callback for each name; a second replaces the first.
void observe(Ref* owner, const std::string& name, std::function<void()> callback);
void leave(Ref* owner, const std::string& name);
void post(const std::string& name);

}  // namespace engine::notifications
