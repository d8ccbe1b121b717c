// pebbly-bench: every figure of docs/performance.md beside its target. Start it with bench/run.
#include <cstdio>
#include <cstdlib>

#include "bench/Bench.h"

namespace {

// The figures print themselves as they are taken, so this says only what they were taken on.
class MachineReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context& context) override {
        std::printf("%d cores, with a load of %.1f at the start\n\n", context.cpu_info.num_cpus,
                    context.cpu_info.load_avg.at(0));
        return true;
    }
    void ReportRuns(const std::vector<Run>&) override { std::puts(""); }
};

}  // namespace

// Memory is measured before the graphics driver is loaded, so the order matters.
BENCHMARK(bench::launch)->Iterations(9);
BENCHMARK(bench::levelsInARow)->Iterations(1);
BENCHMARK(bench::burst)->Iterations(5);
BENCHMARK(bench::tour)->Iterations(1);
BENCHMARK(bench::scenes)->Iterations(5);
BENCHMARK(bench::hoard)->Iterations(5);

int main(int count, char** words) {
    benchmark::Initialize(&count, words);
    if (benchmark::ReportUnrecognizedArguments(count, words)) return EXIT_FAILURE;
    setLogging(false);
    MachineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::closeGame();
    std::printf("%d targets missed\n", bench::targetsMissed());
    return bench::targetsMissed() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
