#include <benchmark/benchmark.h>

#include "bench/FullBoard.h"
#include "support/BoardStage.h"

namespace pellow {
namespace {

/// A frame of a full board in which the finger enters a cell: input, update and building the draw calls. The budget is
/// 1 millisecond.
void frameOfFullBoard(benchmark::State& state) {
    const FullBoard full;
    BoardStage stage;
    globals().gameSettings.colorBlind = true;
    stage.play(full.level);
    for (const SolutionLine& line : full.solution.solution) {
        stage.stroke(line.points);
    }

    // Before the tick that would find the win.
    stage.press({full.sweep.front()});
    std::size_t step = 0;
    for (auto _ : state) {
        stage.theEngine.pointer().move(stage.pixelOf(full.sweep[++step % full.sweep.size()]));
        stage.run(BoardStage::FrameLength);
        benchmark::DoNotOptimize(&stage.graphics.buildFrame());
    }
}
BENCHMARK(frameOfFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellow
