/*
 * Times the board's rules alone, without view or engine: the solution is drawn first, then one
 * endless drag sweeps over the finished lines.
 */
#include <benchmark/benchmark.h>

#include "bench/FullBoard.h"
#include "puzzle/Board.h"

namespace pellow {
namespace {

/// One drag event on a full board. The budget is 20 microseconds.
void dragOnFullBoard(benchmark::State& state) {
    const FullBoard full;
    Board board(full.level);
    for (const SolutionLine& line : full.solution.solution) {
        board.doMouseDown(line.points.front(), {});
        for (const int tileId : line.points) {
            board.doMouseEnter(tileId, {});
        }
        board.doMouseUp({});
    }
    if (!board.isSolved()) {
        state.SkipWithError("the board is not full");
    }

    // The button stays down for the whole loop, so each iteration costs one enter event.
    board.doMouseDown(full.sweep.front(), {});
    std::size_t step = 0;
    for (auto _ : state) {
        // The sweep has 18 cells. Steps of 7 share no factor with 18, so they still visit each
        // cell.
        step += state.range(0);
        benchmark::DoNotOptimize(board.doMouseEnter(full.sweep[step % full.sweep.size()], {}));
    }
}
BENCHMARK(dragOnFullBoard)->ArgName("cellsPerEvent")->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellow
