// The game's one wall clock: the system's, until a test takes it over.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine::wallClock {

// Whole seconds since 1970.
std::int64_t now();
std::tm localTime();
std::tm localTime(std::int64_t epochSeconds);

// From here on the clock moves only with the frames and with `advance`.
void setVirtual(std::int64_t epochSeconds);
// Does nothing to the system's clock.
void advance(double seconds);

}  // namespace engine::wallClock
