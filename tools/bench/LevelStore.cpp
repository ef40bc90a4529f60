// Loading a level and storing its result, which must each stay under 2 ms with all 4,440 levels.

#include <benchmark/benchmark.h>

#include "base/Clock.h"
#include "base/Random.h"
#include "model/Model.h"
#include "platform/local/LocalPlatform.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// Removed with this object.
struct ScratchFolder {
    Path path = std::filesystem::temp_directory_path() / ("pellow-bench-" + Random(GameRandom::freshSeed()).guid());

    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

/// A new player of the packaged levels.
struct Player {
    ScratchFolder folder;
    VirtualClock clock;
    GameRandom random{1};
    platform::LocalPlatform platform{{.dataDir = folder.path}};
    Model model;
    DatabaseManager db{folder.path, packageDir()};

    std::optional<PlayableLevel> loadAnyLevel() {
        return db.unlockAndSetLevel({}, random.range(0, Constants::MaxNormalGameLevelNo), true);
    }
};

void loadLevel(benchmark::State& state) {
    Player player;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.loadAnyLevel());
    }
}

/// The result and the profile that follows from it.
void storeResult(benchmark::State& state) {
    Player player;
    player.model.globals.userProfile = std::make_shared<UserProfile>();
    for (auto _ : state) {
        state.PauseTiming();
        LevelStats game{.levelId = player.loadAnyLevel().value_or(PlayableLevel{}).levelId};
        game.time = player.random.range(1, 600);
        game.score = Constants::SuperScore - game.time;
        game.status = GameLevelStatus::COMPLETED;
        game.isLocked = Status::NO;
        state.ResumeTiming();

        player.db.UpdateGameLevel(game);
        player.db.SaveUserProfile(player.model.globals.userProfile);
    }
}

BENCHMARK(loadLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(storeResult)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pellow
