// Random numbers for whoever plays the game at random. They are not the game's, so that playing
// changes no board.
#pragma once

#include <iterator>
#include <random>

namespace drive {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_source(seed) {}

    // From 0 to `bound` - 1.
    int below(std::size_t bound) { return static_cast<int>(m_source() % bound); }
    bool chance(int percent) { return below(100) < percent; }
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(m_source()) / std::mt19937::max();
    }
    template <class Choices>
    auto oneOf(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937 m_source;
};

}  // namespace drive
