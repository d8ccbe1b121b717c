// The busiest turn there is: a colour bomb swapped with a bomb on a full board of 9 x 11. Each of
// its frames is followed by one of the bare loop, so that whatever else the machine does hits both.
#include <cmath>

#include "bench/BareLoop.h"
#include "bench/Bench.h"
#include "engine/core/Clock.h"

namespace bench {
namespace {

constexpr int kBurstLevel = 5;  // bench/levels has a file for it
constexpr Cell kColourBomb{4, 5}, kBomb{5, 5};

struct Frames {
    std::vector<double> engine, whole, bare, drawCalls;
};

// The board is seeded from the clock, so it is the same turn every time.
void playBurst(const BareLoop& bareLoop, Frames& frames) {
    wallClock::setVirtual(drive::Options().now);
    const GameKernel& board = drive::openLevel(game(), kBurstLevel);
    drive::settle(game());
    drawFrame();
    drive::swapCells(game(), kColourBomb, kBomb);
    if (board.takesMove()) throw drive::Refusal("the swap starts no turn");
    while (!board.takesMove()) {
        frames.whole.push_back(millisecondsOf(Clock::Wall, [&] {
            frames.engine.push_back(millisecondsOf(Clock::ThisThread, [] {
                game().frame();
                batchFrame();
            }));
            finishFrame();
        }));
        frames.drawCalls.push_back(renderer().drawCalls());
        frames.bare.push_back(millisecondsOf(Clock::Wall, [&] { bareLoop.drawFrame(); }));
    }
}

// What a frame costs when nothing else on the machine gets in its way.
std::vector<double> bestOfReplays(const std::vector<double>& times, std::size_t framesInTurn) {
    std::vector<double> best(framesInTurn, INFINITY);
    for (std::size_t index = 0; index < times.size(); ++index)
        best[index % framesInTurn] = std::min(best[index % framesInTurn], times[index]);
    return best;
}

}  // namespace

void burst(benchmark::State& state) {
    game();
    drawFrame();
    const BareLoop bareLoop;
    Frames first, frames;
    playBurst(bareLoop, first);
    for (auto _ : state) playBurst(bareLoop, frames);
    if (frames.engine.size() != state.iterations() * first.engine.size())
        throw drive::Refusal("the replays differ");

    const double whole = median(frames.whole), bare = median(frames.bare);
    atMost(state, 2,
           {"burst: update and batching, 99th percentile", percentile(frames.engine, 99), "ms"});
    const auto undisturbed = bestOfReplays(frames.engine, first.engine.size());
    note(state,
         {"  with each frame at its best of the replays", percentile(undisturbed, 99), "ms"});
    note(state, {"  at the median", median(frames.engine), "ms"});
    note(state,
         {"  at worst, while it first loads its pictures", percentile(first.engine, 100), "ms"});
    atMost(state, 2.5, {"burst: whole frame against the bare loop, medians", whole / bare, "x"});
    note(state, {"  the whole frame", whole, "ms"});
    note(state, {"  the bare loop", bare, "ms"});
    note(state, {"burst: draw calls, peak", percentile(frames.drawCalls, 100)});
}

}  // namespace bench
