// Opening a level browser, which must take about as long at level 4,400 as at level 4.

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/scene/Engine.h"
#include "support/TempDir.h"

namespace pellow {
namespace {

/// From the request for the scene until its landing page stands.
void openBrowser(benchmark::State& state, const char* scene) {
    test::TempDir folder;
    ApplicationOptions options;
    options.dataDir = folder / "player";
    Driver game(options);
    game.awaitStartUp();
    game.complete(static_cast<int>(state.range(0)) - 1);
    game.level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine().loadScene(scene);
        game.frame();
        game.frame();
    }
}

BENCHMARK_CAPTURE(openBrowser, scroller, "LevelsEnhancedScroller")->Arg(4)->Arg(4400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openBrowser, paged, "Levels")->Arg(4)->Arg(4400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellow
