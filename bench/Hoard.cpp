// What a save that holds a great many spare lives costs the map: it should cost nothing.
#include <map>

#include "Classes/utils/DataManager.h"
#include "bench/Bench.h"

namespace bench {
namespace {

constexpr int kHoards[] = {0, 20'000, 5'000'000};

// Through the save's own writer and reader, as a launch would find them.
void storeHoard(int lives) {
    DataManager& data = *DataManager::getInstance();
    data.eraseLifeType(0, data.getMaxLifeList());
    for (int life = 0; life < lives; ++life) data.setLifeType(life, kLevelChest);
    data.saveData();
    data.init();
}

double millisecondsToOpenMap() {
    const double milliseconds = millisecondsOf(Clock::Wall, [] {
        game().showMap();
        batchFrame();
    });
    finishFrame();
    return milliseconds;
}

}  // namespace

void hoard(benchmark::State& state) {
    game().showMap();  // loads its textures
    std::map<int, std::vector<double>> times;
    for (auto _ : state) {
        for (const int lives : kHoards) {
            storeHoard(lives);
            times[lives].push_back(millisecondsToOpenMap());
        }
    }
    storeHoard(0);
    for (const auto& [lives, samples] : times) {
        atMost(
            state, 50,
            {format("opening the map with %d spare lives, median", lives), median(samples), "ms"});
    }
}

}  // namespace bench
