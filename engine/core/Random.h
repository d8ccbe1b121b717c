// The game's one source of random numbers. Nothing that only draws may take from it.
#pragma once

#include <cstdint>

namespace engine {

// From 0 to 2^31 - 1.
int randomInt();
// From 0 to `bound` - 1; 0 for a bound below 1.
int randomBelow(int bound);

void seedRandom(std::uint32_t seed);
// Mixed into every later seed, so that a test gets other boards from the same clock.
void saltRandom(std::uint32_t salt);

}  // namespace engine
