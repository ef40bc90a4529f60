// Reading and writing the stored settings, whose time must grow with the file and not with its square.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Random.h"
#include "platform/Prefs.h"

namespace pellow {
namespace {

/// A prefs.json of this many keys, read into the stored settings and written back with one of them changed.
void readAndSavePrefs(benchmark::State& state) {
    const auto keys = static_cast<int>(state.range(0));
    const Path folder =
        std::filesystem::temp_directory_path() / ("pellow-bench-" + Random(GameRandom::freshSeed()).guid());
    std::filesystem::create_directories(folder);
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        // In no particular order, as years of play leave them.
        text += fmt::format("{}\"key{}\": {}", i == 0 ? "" : ",\n", (i * 7919) % keys, i);
    }
    text += "}";
    for (auto _ : state) {
        state.PauseTiming();
        replaceFile(folder / "prefs.json", text);
        state.ResumeTiming();

        platform::Prefs prefs(folder / "prefs.json");
        prefs.addInt("key0");
        prefs.save();
        benchmark::DoNotOptimize(prefs.lastSaveFailed());
    }
    state.counters["per_key_us"] = benchmark::Counter(
        static_cast<double>(keys) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(folder);
}

BENCHMARK(readAndSavePrefs)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pellow
