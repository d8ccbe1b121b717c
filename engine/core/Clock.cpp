#include "engine/core/Clock.h"

#include <cmath>
#include <optional>

namespace engine::wallClock {
namespace {

// Frames that add up to a whole second must not fall short of it by a rounding error.
constexpr double kRounding = 1e-4;

std::optional<std::int64_t> virtualStart;
double virtualElapsed = 0;

}  // namespace

std::int64_t now() {
    if (!virtualStart) return std::time(nullptr);
    return *virtualStart + static_cast<std::int64_t>(std::floor(virtualElapsed + kRounding));
}

std::tm localTime() {
    return localTime(now());
}

std::tm localTime(std::int64_t epochSeconds) {
    const std::time_t seconds = epochSeconds;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void setVirtual(std::int64_t epochSeconds) {
    virtualStart = epochSeconds;
    virtualElapsed = 0;
}

void advance(double seconds) {
    virtualElapsed += seconds;
}

}  // namespace engine::wallClock
