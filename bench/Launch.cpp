// The real desktop player, from its start to its first frame, for a player who is new each time.
#include <signal.h>

#include <cstdio>

#include "bench/Bench.h"

namespace bench {
namespace {

// False means that the output ended first, as when the player exits early. A line over 255
// characters arrives in pieces, and each piece is tested like a line of its own.
bool readUntil(std::FILE* log, std::string_view wanted) {
    char line[256];
    while (std::fgets(line, sizeof line, log)) {
        if (std::string_view(line).starts_with(wanted)) return true;
    }
    return false;
}

double millisecondsToFirstFrame() {
    const drive::TemporaryFolder data;
    // The shell prints its own process id and then becomes the player under that same id, so the
    // first number in the log is the process to kill.
    const std::string command = format("echo $$; exec '%s' --size 720x1280 --data '%s' 2>&1",
                                       PEBBLY_PLAYER, data.path().c_str());
    std::FILE* log = nullptr;
    pid_t player = 0;
    const double milliseconds = millisecondsOf(Clock::Wall, [&] {
        log = popen(command.c_str(), "r");
        if (!log || std::fscanf(log, "%d", &player) != 1 || !readUntil(log, "the first frame"))
            throw drive::Refusal("the player shows no frame; has it a display?");
    });
    // pclose() waits for the process to end, and the player would run on until its window was
    // closed, so the kill comes first. The temporary folder is removed after both, on return.
    kill(player, SIGKILL);
    pclose(log);
    return milliseconds;
}

}  // namespace

void launch(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) times.push_back(millisecondsToFirstFrame());
    atMost(state, 500, {"launch to first frame, median", median(times), "ms"});
    note(state, {"  the slowest launch", percentile(times, 100), "ms"});
}

}  // namespace bench
