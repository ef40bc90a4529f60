// The game in a real window against a bare SDL window, each in a process of its own. These need a display: without
// one, use xvfb-run.
//
// The first frame must come within 1.2 times the bare window's time, each screen left alone may take 40 MB more memory
// than it, and must cost little of one core: a board, a list or the calendar at most 1 %, Home at most 3 % and the
// completion screen, whose needle never rests, at most 4 %.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <thread>

#include "bench/MeasuredGame.h"

namespace pellow {
namespace {

constexpr auto BareWindow = "pellow-bench-bare";
constexpr auto GameWindow = "pellow-bench-window";

/// A program from this one's folder that has shown what it was asked to, and said so on its standard output. It is
/// killed with this object.
class Child {
public:
    explicit Child(std::vector<std::string> command) {
        command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
        std::vector<char*> arguments;
        for (std::string& word : command) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);

        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const auto began = std::chrono::steady_clock::now();
        if (posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
            id_ = 0;
        }
        close(ends[1]);
        char word = 0;
        ready_ = read(ends[0], &word, 1) == 1;
        waited_ = std::chrono::steady_clock::now() - began;
        close(ends[0]);
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        if (id_ != 0) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
    }

    bool ready() const { return ready_; }
    Seconds waited() const { return waited_; }
    double megabytes() const { return residentMegabytes(id_); }

    /// Of all its threads.
    Seconds processorTime() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

private:
    pid_t id_ = 0;
    bool ready_ = false;
    Seconds waited_{};
};

/// The data folder of someone who has played for a while.
struct Player {
    Player() {
        Driver game({.dataDir = folder.path()}, SystemClock().utcNow());
        game.complete(1000);
        game.load("Home");
        game.wait(5s);
    }

    Child show(const char* what) const { return Child({GameWindow, folder.path(), what}); }

    test::TempDir folder;
};

/// The quickest of several starts is the one that the rest of the machine disturbed least.
struct QuickestStart {
    void add(const Child& child) {
        failed |= !child.ready();
        waited = std::min(waited, child.waited());
        processorTime = std::min(processorTime, child.processorTime());
    }

    Seconds waited = Seconds::max();
    Seconds processorTime = Seconds::max();
    bool failed = false;
};

void startToFirstFrame(benchmark::State& state) {
    const Player player;
    // An X server resets itself whenever its last client leaves, unless it is told not to, and xvfb-run does not tell
    // it; a program that connects during the reset waits about 30 ms for it. Each start here comes just after the one
    // before it was killed, so without a client that stays, all but the bare window's first would wait for a reset. A
    // desktop always has other clients, and its server never resets while the game runs: this window stands for them.
    const Child desktop({BareWindow});
    if (!desktop.ready()) {
        return state.SkipWithError("no window opened");
    }
    QuickestStart bare;
    QuickestStart game;
    for (auto _ : state) {
        bare.add(Child({BareWindow}));
        game.add(player.show("FirstFrame"));
    }
    if (bare.failed || game.failed) {
        return state.SkipWithError("no window opened");
    }
    state.counters["bare_ms"] = bare.waited / 1ms;
    state.counters["game_ms"] = game.waited / 1ms;
    state.counters["ratio"] = game.waited / bare.waited;
    state.counters["cpu_ratio"] = game.processorTime / bare.processorTime;
}
BENCHMARK(startToFirstFrame)->Iterations(15)->Unit(benchmark::kSecond);

void leaveAlone(benchmark::State& state, const char* scene) {
    constexpr Seconds Watch = 10s;
    const Player player;
    const Child bare({BareWindow});
    const Child game = player.show(scene);
    if (!bare.ready() || !game.ready()) {
        return state.SkipWithError("no window opened");
    }
    const Seconds before = game.processorTime();
    for (auto _ : state) {
        std::this_thread::sleep_for(Watch);
    }
    state.counters["core_percent"] = 100 * (game.processorTime() - before) / Watch;
    state.counters["bare_MB"] = bare.megabytes();
    state.counters["above_bare_MB"] = game.megabytes() - bare.megabytes();
}
BENCHMARK_CAPTURE(leaveAlone, home, "Home")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(leaveAlone, board, "Game")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(leaveAlone, levelBrowser, "LevelsEnhancedScroller")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(leaveAlone, completion, "NormalLevelCompletionScreen")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(leaveAlone, raceBoard, "ColorRaceMainScreen")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(leaveAlone, dailyRewards, "DailyRewardManager")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pellow
