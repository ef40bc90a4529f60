// Playing from level 100 to level 1,100 by touch, which must add under 5 MB to the game's memory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/MeasuredGame.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/records/Levels.h"
#include "model/records/Profile.h"

namespace pellow {
namespace {

/// Early enough for a stage's end and an island to have been seen by level 100.
constexpr int FirstLevel = 60;
/// Drawing every frame would take minutes, and fill no cache that this does not fill.
constexpr int FramesADrawing = 20;

/// Takes what a completion or island screen offers, and leaves any other screen.
void tapOnward(Driver& game) {
    const auto open = game.screens();
    if (open.empty() && game.scene() != "Game") {
        return game.level(globals().userProfile->normalGameLevelsCompleted + 1);
    }
    for (const char* button : {"onBtnNextLevel", "OnBtnClaim", "OnNextUnlockBtnClick", "OnNextBtnClick"}) {
        if (game.canTap(button)) {
            return game.tap(button);
        }
    }
    if (!open.empty() && open.back().find("Completion") == std::string::npos && !open.back().starts_with("Meta")) {
        game.back();
    }
}

void playLevels(Driver& game, int first, int last) {
    for (int level = first; level <= last; ++level) {
        const Weak<Node> board = engine().canvas();
        game.solve(0.1s);
        game.until(
            [&] {
                if (!board && game.scene() == "Game" && game.screens().empty()) {
                    return true;
                }
                if (engine().frameCount() % FramesADrawing == 0) {
                    tapOnward(game);
                }
                return false;
            },
            "the next board");
    }
}

void memoryGrowth(benchmark::State& state) {
    MeasuredGame game(FirstLevel - 1, 960);
    Owner drawing;
    engine().onFrame.connect(drawing, [] {
        if (engine().frameCount() % FramesADrawing == 0) {
            drawIfChanged();
        }
    });
    game.driver().level(FirstLevel);
    playLevels(game.driver(), FirstLevel, 99);
    const double before = residentMegabytes(getpid());
    for (auto _ : state) {
        playLevels(game.driver(), 100, 1099);
    }
    state.counters["level"] = globals().currentGameState->levelNo;
    state.counters["growth_MB"] = residentMegabytes(getpid()) - before;
}
BENCHMARK(memoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pellow
