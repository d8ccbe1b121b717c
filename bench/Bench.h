// What the benchmarks share: the one game of the process, the clocks, and the figures they report.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "engine/render/Renderer.h"
#include "tools/drive/Board.h"

namespace bench {

// The benchmarks, in the order in which they run.
void launch(benchmark::State& state);
void levelsInARow(benchmark::State& state);
void burst(benchmark::State& state);
void tour(benchmark::State& state);
void scenes(benchmark::State& state);
void hoard(benchmark::State& state);

// Launched on first use, for a player who is far enough on to have every button of the map.
drive::Driver& game();
void closeGame();
// The level map, with its greeting over and its popups put away.
void showHomePage();

// Software GL, at the size of the game's screen. Loaded on first use.
engine::Renderer& renderer();
void batchFrame();
// Returns when the pixels are there.
void finishFrame();
void drawFrame();

struct Figure {
    std::string what;
    double value;
    const char* unit = "";
};

// These print the figure with its target, and hand it to Google Benchmark as a counter.
void atMost(benchmark::State& state, double limit, const Figure& figure);
void atLeast(benchmark::State& state, double limit, const Figure& figure);
void note(benchmark::State& state, const Figure& figure);
int targetsMissed();

enum class Clock : clockid_t { Wall = CLOCK_MONOTONIC, ThisThread = CLOCK_THREAD_CPUTIME_ID };

double millisecondsOf(Clock clock, const std::function<void()>& work);
double percentile(std::vector<double> samples, double percent);

inline double median(const std::vector<double>& samples) {
    return percentile(samples, 50);
}

}  // namespace bench
