// Opening the leaderboard with 10 and with 100,000 players in the shared store, which must take at most 1.5 times as
// long and at most 40 MB more memory with the many. The whole run from the start is given as well, and the opening of a
// full board of 100 players, whose rows the many fill as well, so that what the store adds shows apart from them.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "bench/MeasuredGame.h"
#include "drive/Driver.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalPlatform.h"
#include "support/TempDir.h"

namespace pellow {
namespace {

constexpr int FewPlayers = 10;
/// As many as the board shows.
constexpr int FullBoard = 100;
constexpr int ManyPlayers = 100'000;
constexpr int Runs = 7;
/// Until its rows have been filled and the player's own row has come in.
constexpr Seconds Standing = 1.5s;

struct Opening {
    /// Processor time of the game's thread, from the start of the game until the board has stood for a moment.
    double runMilliseconds = 0;
    /// Of that, from the tap on the Rank tab on.
    double openMilliseconds = 0;
    /// The most that the process held, in megabytes.
    double peakMegabytes = 0;
    bool shown = false;
};

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// "VmRSS" now, or "VmHWM", the most since the last reset, in megabytes.
double statusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) {
            return std::stod(line.substr(key.size() + 1)) / 1e3;
        }
    }
    return 0;
}

/// Copies of the player's own profile under other names, each with fewer levels than the one before.
void plantCopies(const Path& file, const Json& own, int count) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, 3000);
    SQLite::Transaction transaction(database);
    SQLite::Statement insert(database, "INSERT OR REPLACE INTO documents VALUES ('UserProfile', ?, ?)");
    for (int place = 1; place <= count; ++place) {
        Json copy = own;
        copy["userId"] = fmt::format("copy{}", place);
        copy["firstName"] = fmt::format("Copy {}", place);
        copy["normalGameLevelsCompleted"] = count + 10 - place;
        insert.bind(1, copy["userId"].get<std::string>());
        insert.bind(2, jsonText(copy));
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

ApplicationOptions optionsIn(const Path& folder) {
    return {.dataDir = folder / "player", .settings = {"services.dir=" + (folder / "shared").string()}};
}

void toHome(Driver& game) {
    game.watchAds(true);
    game.awaitStartUp();
    game.load("Home");
    game.untilTappable("tabRank");
}

/// A player of 7 levels who has opened the board once, and the copies of their profile.
Opening prepare(const Path& folder, int players) {
    Driver game(optionsIn(folder));
    toHome(game);
    game.complete(7);
    game.tap("tabRank");
    game.wait(2s);
    const auto own = platform::LocalPlatform::instance().localDocuments().select({"UserProfile"});
    if (own.size() != 1) {
        return {};
    }
    plantCopies(folder / "shared" / "documents.sqlite", *own.front().data, players - 1);
    return {.shown = true};
}

Opening open(const Path& folder) {
    const double began = threadMilliseconds();
    Driver game(optionsIn(folder));
    toHome(game);
    const double tapped = threadMilliseconds();
    game.tap("tabRank");
    for (long frame = std::lround(Standing / Driver::FrameTime); frame > 0; --frame) {
        game.frame();
        drawIfChanged();
    }
    const double ended = threadMilliseconds();
    return {.runMilliseconds = ended - began,
            .openMilliseconds = ended - tapped,
            .peakMegabytes = statusMegabytes("VmHWM:"),
            .shown = game.shows("Copy 1") && game.shows("Copy 2") && !game.isOpen("Loader")};
}

/// In a process of its own, so that no run inherits another's heap.
Opening apart(const std::function<Opening()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        Opening opening;
        try {
            opening = work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        const auto written = ::write(pipe[1], &opening, sizeof opening);
        _exit(written == sizeof opening ? 0 : 1);
    }
    ::close(pipe[1]);
    Opening opening;
    const auto read = ::read(pipe[0], &opening, sizeof opening);
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read == sizeof opening ? opening : Opening{};
}

/// The game started and the board opened, with few and with many players; each figure the best of a few runs.
void openLeaderboard(benchmark::State& state) {
    std::map<int, Opening> best;
    for (auto _ : state) {
        std::map<int, test::TempDir> folders;
        for (const int players : {FewPlayers, FullBoard, ManyPlayers}) {
            const Path& folder = folders[players].path();
            if (!apart([&] { return prepare(folder, players); }).shown) {
                state.SkipWithError("the players could not be planted");
                return;
            }
        }
        // Taken in turn, so that what else the machine does falls on each of them alike.
        for (int run = 0; run < Runs; ++run) {
            for (auto& [players, folder] : folders) {
                const Opening opening = apart([&] { return open(folder.path()); });
                if (!opening.shown) {
                    state.SkipWithError("the board did not show the players");
                    return;
                }
                Opening& kept = best[players];
                if (run == 0) {
                    kept = opening;
                }
                kept.runMilliseconds = std::min(kept.runMilliseconds, opening.runMilliseconds);
                kept.openMilliseconds = std::min(kept.openMilliseconds, opening.openMilliseconds);
                kept.peakMegabytes = std::min(kept.peakMegabytes, opening.peakMegabytes);
            }
        }
    }
    const Opening& few = best[FewPlayers];
    const Opening& full = best[FullBoard];
    const Opening& many = best[ManyPlayers];
    state.counters["few_ms"] = few.runMilliseconds;
    state.counters["many_ms"] = many.runMilliseconds;
    state.counters["run_ratio"] = many.runMilliseconds / few.runMilliseconds;
    state.counters["few_open_ms"] = few.openMilliseconds;
    state.counters["many_open_ms"] = many.openMilliseconds;
    state.counters["ratio"] = many.openMilliseconds / few.openMilliseconds;
    state.counters["full_open_ms"] = full.openMilliseconds;
    state.counters["store_ratio"] = many.openMilliseconds / full.openMilliseconds;
    state.counters["few_MB"] = few.peakMegabytes;
    state.counters["many_MB"] = many.peakMegabytes;
    state.counters["added_MB"] = many.peakMegabytes - few.peakMegabytes;
}
BENCHMARK(openLeaderboard)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pellow
