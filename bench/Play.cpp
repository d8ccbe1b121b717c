// 200 levels in a row without drawing. They are the same hundred twice: the first round fills the
// caches, and what the second one adds is a leak.
#include <malloc.h>
#include <sys/resource.h>

#include "bench/Bench.h"

namespace bench {
namespace {

constexpr int kLevelsInRound = 100;
constexpr int kLevelStride = 20;  // so that a round crosses the whole game
constexpr double kMegabyte = 1e6;

// Each with its bonus phase and result, and the map after it.
void playRound() {
    for (int index = 0; index < kLevelsInRound; ++index) {
        drive::openLevel(game(), 1 + index * kLevelStride);
        if (drive::autoplay(game()).won) drive::playOutBonus(game());
        game().wait(5);
        showHomePage();
        game().host().forgetCalls();
    }
}

struct Holdings {
    double nodes;
    double megabytes;
};

Holdings holdingsOnEmptyStage() {
    game().show(Scene::holding(nullptr));
    game().frame();
    const auto heap = mallinfo2();
    return {double(Node::aliveCount()), (heap.uordblks + heap.hblkhd) / kMegabyte};
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024 / kMegabyte;
}

}  // namespace

void levelsInARow(benchmark::State& state) {
    const double start = game().secondsRun();
    double milliseconds = 0;
    Holdings halfway{};
    for (auto _ : state) {
        milliseconds += millisecondsOf(Clock::ThisThread, playRound);
        halfway = holdingsOnEmptyStage();
        milliseconds += millisecondsOf(Clock::ThisThread, playRound);
    }
    const Holdings end = holdingsOnEmptyStage();
    const double speed = (game().secondsRun() - start) * 1000 / milliseconds;
    atLeast(state, 1000, {"automatic play on one core, times real time", speed, "x"});
    atMost(state, 100, {"resident without drawing, peak", peakResidentMegabytes(), "MB"});
    // The pool of particle effects grows to the largest clear so far.
    atMost(state, 20, {"nodes gained from level 100 to level 200", end.nodes - halfway.nodes});
    atMost(state, 0.5,
           {"heap gained from level 100 to level 200", end.megabytes - halfway.megabytes, "MB"});
}

}  // namespace bench
