// What the game's screens cost to draw and to build.
#include "Classes/hard/Hard.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/StartScene.h"
#include "bench/Bench.h"

namespace bench {
namespace {

// Every mechanic comes within the first levels, and a sample of the rest mixes them.
std::vector<int> levelsToVisit() {
    std::vector<int> levels;
    // Levels 1 to 200 one by one, then 218, 236 and so on up to 2000: 200 + 100 = 300 levels, the
    // number that the figure in tour() names.
    for (int level = 1; level <= 2000; level += level < 200 ? 1 : 18) levels.push_back(level);
    return levels;
}

// The highest of some values, and where it was.
struct Peak {
    void offer(double candidate, int candidatePlace) {
        // On a tie the first place stays. A candidate of 0 or less is not recorded, as the value
        // starts at 0.
        if (candidate > value) *this = {candidate, candidatePlace};
    }

    double value = 0;
    int place = 0;
};

struct SceneKind {
    const char* name;
    void (*show)();
};

// Each scene is built over the one before it, so the order decides whose end is part of whose
// time. From the second round on, the title pays for the end of the level.
constexpr SceneKind kScenes[] = {
    {"the title", [] { game().show(StartScene::createScene()); }},
    {"the map", [] { game().showMap(); }},
    {"the list of hard stages", [] { game().show(Hard::createScene()); }},
    {"a hard stage", [] { drive::openHardStage(game(), 50); }},
    {"a level", [] { drive::openLevel(game(), 2000); }},
};

// With the end of the scene before it, and the batching of its first frame.
double millisecondsToBuild(const SceneKind& scene) {
    const double milliseconds = millisecondsOf(Clock::Wall, [&] {
        scene.show();
        batchFrame();
    });
    // Outside the clock, but still needed: drawing left unfinished here would run into the time of
    // the next scene.
    finishFrame();
    return milliseconds;
}

}  // namespace

void tour(benchmark::State& state) {
    Peak board, home, textures;
    // Draws before it reads, so that the renderer's numbers belong to the screen as it is at this
    // moment.
    const auto look = [&](Peak& drawCalls, int place) {
        drawFrame();
        drawCalls.offer(renderer().drawCalls(), place);
        textures.offer(renderer().textureBytes(), place);
    };
    for (auto _ : state) {
        for (const int level : levelsToVisit()) {
            drive::openLevel(game(), level);
            // Drawn but not offered to any peak. The reading for the level comes from look(), once
            // the board has settled and a second has passed.
            drawFrame();
            drive::settle(game());
            game().wait(1);
            look(board, level);
        }
        showHomePage();
        // Ten looks a second apart, because the page may change as it runs and one frame could
        // miss its peak. Place 0 is no level and stands for the map.
        for (int second = 0; second < 10; ++second) {
            game().wait(1);
            look(home, 0);
        }
        // The tabs count towards the texture peak but not towards the draw calls of the home page.
        for (const char* tab : {"shopbtn", "lifebtn", "petbtn"}) {
            game().tap(tab);
            game().wait(1);
            drawFrame();
            textures.offer(renderer().textureBytes(), 0);
        }
    }
    atMost(state, 25, {"draw calls for a board at rest, most of 300 levels", board.value});
    // The cast is required: braces do not let an int variable narrow to the double in Figure.
    note(state, {"  which is level", double(board.place)});
    atMost(state, 40, {"draw calls for the home page", home.value});
    atMost(state, 128,
           {"textures over those levels and the map, peak", textures.value / 1e6, "MB"});
}

void scenes(benchmark::State& state) {
    game();
    for (const SceneKind& scene : kScenes) millisecondsToBuild(scene);  // loads its textures
    // The keys point into kScenes, so the map's order is that of the table, and the figures print
    // in it.
    std::map<const SceneKind*, std::vector<double>> times;
    for (auto _ : state) {
        for (const SceneKind& scene : kScenes) times[&scene].push_back(millisecondsToBuild(scene));
    }
    for (const auto& [scene, samples] : times)
        atMost(state, 50, {format("building %s, median", scene->name), median(samples), "ms"});
}

}  // namespace bench
