/*
 * Compares two snapshots at points two units apart across a box and averages the red, green and
 * blue differences.
 */
#include "tests/support/Looks.h"

#include <cstdlib>

using namespace engine;

double differenceWithin(const Snapshot& one, const Snapshot& other, const Rect& box) {
    constexpr float kStep = 2;
    double sum = 0;
    int channels = 0;
    for (float x = box.origin.x; x < box.origin.x + box.size.width; x += kStep) {
        for (float y = box.origin.y; y < box.origin.y + box.size.height; y += kStep) {
            const Color a = one.at({x, y}), b = other.at({x, y});
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            channels += 3;
        }
    }
    // A box without width or height gives no samples and counts as no difference.
    return channels ? sum / channels : 0;
}
