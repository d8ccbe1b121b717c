/*
 * Draws from one shared generator, which gives the same sequence on every run until it is seeded.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;
std::uint32_t currentSalt = 0;

}  // namespace

int randomInt() {
    // Dropping one of the 32 bits keeps the result from turning negative.
    return static_cast<int>(generator() >> 1);
}

int randomBelow(int bound) {
    return bound > 0 ? randomInt() % bound : 0;
}

void seedRandom(std::uint32_t seed) {
    std::seed_seq mixed{seed, currentSalt};
    generator.seed(mixed);
}

void saltRandom(std::uint32_t salt) {
    currentSalt = salt;
}

}  // namespace engine
