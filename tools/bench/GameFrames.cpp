// The cost of the whole game's frames: input, update and building the draw calls.
//
// While the player drags, scrolls or looks at Home, 99 frames in 100 must take under 1 ms. No frame that loads a scene,
// opens a screen or stores a result may take 16 ms.

#include <benchmark/benchmark.h>

#include "bench/FullBoard.h"
#include "bench/MeasuredGame.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/records/Levels.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

constexpr int LevelsCompleted = 1000;
constexpr double LongestFrameMs = 16;
/// A scene or screen has come in by then. A picture is rasterised when it is first in view, not when it is made.
constexpr Seconds Entrance = 1.5s;

/// The windows that the game opens on a 1080p and on a 4K display.
void inBothWindows(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("height")->Arg(960)->Arg(1920)->Iterations(1)->Unit(benchmark::kSecond);
}

int heightOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void reportFrames(benchmark::State& state, const MeasuredGame& game) {
    state.counters["median_ms"] = game.percentile(0.5);
    state.counters["p99_ms"] = game.percentile(0.99);
    state.counters["worst_ms"] = game.worst();
}

/// Reports the worst of several cases, and names those that take too long.
void reportCases(benchmark::State& state, const std::map<std::string, double>& worstFrames) {
    double worst = 0;
    std::string slow;
    for (const auto& [name, cost] : worstFrames) {
        worst = std::max(worst, cost);
        if (cost >= LongestFrameMs) {
            slow += fmt::format("{}:{:.0f} ", name, cost);
        }
    }
    state.counters["cases"] = static_cast<double>(worstFrames.size());
    state.counters["worst_ms"] = worst;
    state.SetLabel(slow);
}

/// The finger enters a cell in every frame, cutting lines and giving them back.
void dragOnLargestBoard(benchmark::State& state) {
    MeasuredGame game(LevelsCompleted, heightOf(state));
    FullBoard full;
    game.driver().level(LevelsCompleted + 1);
    globals().currentGameState->levelDetail = levelText(full.level);
    globals().currentGameState->levelSolution = solutionText(full.solution);
    game.driver().load("Game");
    game.driver().untilBoardReady();
    // One cell short of the win.
    full.solution.solution.back().points.pop_back();
    for (const SolutionLine& line : full.solution.solution) {
        game.stroke(line.points);
    }
    std::vector<int> path;
    while (path.size() < 1500) {
        path.insert(path.end(), full.sweep.begin(), full.sweep.end());
    }
    game.forgetFrames();
    for (auto _ : state) {
        game.dragThrough(path, Driver::FrameTime);
    }
    if (!game.driver().screens().empty()) {
        state.SkipWithError("a screen covered the board");
    }
    reportFrames(state, game);
}
BENCHMARK(dragOnLargestBoard)->Apply(inBothWindows);

/// Swipes back through thirty stages.
void scrollBrowser(benchmark::State& state, const char* scene) {
    constexpr int FramesASwipe = 15;
    MeasuredGame game(LevelsCompleted, heightOf(state));
    game.driver().load(scene);
    game.run(Entrance);
    game.closeScreens();
    game.forgetFrames();
    const Vec2 window = engine().viewport().windowSize();
    for (auto _ : state) {
        for (int swipe = 0; swipe < 30; ++swipe) {
            Vec2 finger{window.x * 0.15F, window.y / 2};
            game.measure([&] { game.driver().down(finger); });
            for (int frame = 0; frame < FramesASwipe; ++frame) {
                finger.x += window.x * 0.7F / FramesASwipe;
                game.measure([&] { game.driver().move(finger); });
            }
            game.measure([&] { game.driver().up(); });
            game.run(0.4s);
        }
    }
    if (game.driver().scene() != scene || game.driver().canTap(fmt::format("Level {}", LevelsCompleted))) {
        state.SkipWithError("the browser did not scroll");
    }
    reportFrames(state, game);
}
BENCHMARK_CAPTURE(scrollBrowser, scroller, "LevelsEnhancedScroller")->Apply(inBothWindows);
BENCHMARK_CAPTURE(scrollBrowser, paged, "Levels")->Apply(inBothWindows);

void stayOnHome(benchmark::State& state) {
    MeasuredGame game(LevelsCompleted, heightOf(state));
    for (auto _ : state) {
        game.run(30s);
    }
    reportFrames(state, game);
}
BENCHMARK(stayOnHome)->Apply(inBothWindows);

/// Each is the first visit since the game was started, so nothing of the scene is cached.
void loadScenes(benchmark::State& state) {
    std::map<std::string, double> worstFrames;
    for (auto _ : state) {
        for (const std::string scene :
             {"Home", "Game", "Levels", "LevelsEnhancedScroller", "DailyChallenges", "Tournament", "LevelDesigner"}) {
            MeasuredGame game(LevelsCompleted, heightOf(state));
            Driver& driver = game.driver();
            if (scene == "Home") {
                driver.restart();
                while (driver.scene() != scene) {
                    game.forgetFrames();
                    game.run(Driver::FrameTime);
                }
            } else {
                game.measure([&] { scene == "Game" ? driver.level(LevelsCompleted + 1) : driver.load(scene); });
            }
            game.run(Entrance);
            worstFrames[scene] = game.worst();
        }
    }
    reportCases(state, worstFrames);
}
BENCHMARK(loadScenes)->Apply(inBothWindows);

double worstFrameOfOpening(std::size_t rowIndex, int height) {
    MeasuredGame game(LevelsCompleted, height);
    const ScreenRegistryRow& row = ScreenRegistry::instance().rows().at(rowIndex);
    if (row.scene) {
        *row.scene == GameScenes::Game ? game.driver().level(LevelsCompleted + 1) : engine().loadScene(*row.scene);
        game.run(Entrance);
    }
    const std::any record = row.sample();
    game.forgetFrames();
    game.measure([&] {
        pushScreen(row.type, record);
        game.driver().frame();
    });
    game.run(Entrance);
    return game.worst();
}

/// Every screen with its sample record, each as the first since the game was started.
void openScreens(benchmark::State& state) {
    std::vector<ScreenRegistryRow> rows;
    {
        const MeasuredGame game(1, heightOf(state));
        rows = ScreenRegistry::instance().rows();
    }
    std::map<std::string, double> worstFrames;
    for (auto _ : state) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].sample) {
                worstFrames[std::string(screenName(rows[i].type))] = worstFrameOfOpening(i, heightOf(state));
            }
        }
    }
    reportCases(state, worstFrames);
}
BENCHMARK(openScreens)->Apply(inBothWindows);

/// From the stroke that wins until the completion screen has come in.
void winLevel(benchmark::State& state) {
    constexpr int LateLevel = 4400;
    MeasuredGame game(LateLevel - 1, heightOf(state));
    game.driver().level(LateLevel);
    game.driver().untilBoardReady();
    const GameState& level = *globals().currentGameState;
    const LevelSolution solution = parseSolution(level.levelSolution, parseLevel(level.levelDetail));
    for (auto _ : state) {
        for (const SolutionLine& line : solution.solution) {
            game.forgetFrames();
            game.stroke(line.points);
        }
        game.run(15s);
    }
    if (game.driver().screens().empty()) {
        state.SkipWithError("no screen followed the win");
    }
    reportFrames(state, game);
}
BENCHMARK(winLevel)->Apply(inBothWindows);

}  // namespace
}  // namespace pellow
