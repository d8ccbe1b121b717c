// Taking figures, and printing them beside their targets.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bench/Bench.h"

namespace bench {
namespace {

int missed = 0;

void print(benchmark::State& state, const Figure& figure, const std::string& verdict) {
    state.counters[figure.what] = figure.value;
    // Two decimals only for a value under 100 that is not whole: 2.5 prints as 2.50, 3 as 3, and
    // 131.7 as 132.
    const int decimals = figure.value < 100 && figure.value != std::round(figure.value) ? 2 : 0;
    std::printf("%-58s %8.*f %-2s  %s\n", figure.what.c_str(), decimals, figure.value, figure.unit,
                verdict.c_str());
    std::fflush(stdout);
}

// Counts the miss as it words it, so call it once for a figure. A NaN fails either comparison and
// is counted as missed.
std::string verdict(const char* bound, double limit, bool met) {
    missed += !met;
    return format("%-8s %-5g %s", bound, limit, met ? "met" : "MISSED");
}

double millisecondsOn(Clock clock) {
    timespec now{};
    clock_gettime(static_cast<clockid_t>(clock), &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

void atMost(benchmark::State& state, double limit, const Figure& figure) {
    print(state, figure, verdict("at most", limit, figure.value <= limit));
}

void atLeast(benchmark::State& state, double limit, const Figure& figure) {
    print(state, figure, verdict("at least", limit, figure.value >= limit));
}

void note(benchmark::State& state, const Figure& figure) {
    print(state, figure, "");
}

int targetsMissed() {
    return missed;
}

double millisecondsOf(Clock clock, const std::function<void()>& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

// Takes the nearest rank, without interpolating: of 5 samples the median is index 2, of 4 it is
// index 2 as well (1.5 rounded up). There must be at least one sample. The sort works on a copy,
// so the caller's samples keep their order, which bestOfReplays() in the burst relies on.
double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(std::lround((samples.size() - 1) * percent / 100));
}

}  // namespace bench
