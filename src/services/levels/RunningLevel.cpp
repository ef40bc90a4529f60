/*
 * Keeps one shared game state for the level in play and lets callers read and change it through
 * static methods. Reads and counter changes go to the object in `globals().currentGameState`,
 * which is made on first use, so nobody has to set it up beforehand. `choose` and `forget` put a
 * new object in its place, while `end` overwrites the contents of the existing one.
 */
#include "services/levels/RunningLevel.h"

#include <utility>

#include "base/Log.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "puzzle/Maze.h"

namespace pellow {
namespace {

GameState& running() {
    std::shared_ptr<GameState>& state = globals().currentGameState;
    if (!state) {
        state = std::make_shared<GameState>();
    }
    return *state;
}

}  // namespace

const GameState& RunningLevel::state() {
    return running();
}

void RunningLevel::choose(const LevelSet& levels) {
    auto state = std::make_shared<GameState>();
    state->gamePlayMode = levels.gamePlayMode;
    state->challengeId = levels.challengeId;
    state->packId = levels.packId;
    state->tourId = levels.tourId;
    globals().currentGameState = std::move(state);
}

void RunningLevel::forget() {
    globals().currentGameState = std::make_shared<GameState>();
}

void RunningLevel::restartCounters() {
    GameState& state = running();
    state.hintPurchased = 0;
    state.RVShown = 0;
    state.hintUsed = 0;
}

void RunningLevel::countHint() {
    ++running().hintUsed;
}

void RunningLevel::countVideo() {
    ++running().RVShown;
}

void RunningLevel::keepResult(int time, int moves) {
    GameState& state = running();
    state.time = time;
    state.moves = moves;
    // Each second costs one point: a solve in 95 seconds scores 5 less than one in 90.
    state.score = Constants::SuperScore - time;
}

LevelEnding RunningLevel::end(const LevelStats& levelStats, const CallBackDelegate& callBackMethod, bool skipUsed,
                              std::optional<int> skipPrice) {
    LevelEnd& levelEnd = LevelEnd::instance();
    LevelEnd::Booking booking = levelEnd.book(state(), levelStats, skipUsed, skipPrice);
    if (booking.ending.booked) {
        // Written into the existing object, so whoever shares it sees the following level too. It
        // comes before `announce`, so that code reached from there already finds the new level in
        // `state()`.
        running() = std::move(booking.following);
    }
    levelEnd.announce(booking, levelStats, callBackMethod);
    return booking.ending;
}

std::shared_ptr<LevelData> RunningLevel::openMaze() {
    std::shared_ptr<LevelData>& maze = globals().ldata;
    try {
        maze = std::make_shared<LevelData>(parseMaze(state().levelDetail));
    } catch (const LevelFormatError& error) {
        logError("Exception loading maze level : {}", error.what());
        // A failed parse throws before the assignment, so without this the maze of an earlier
        // level would stay held.
        maze.reset();
    }
    return maze;
}

std::optional<DesignDraft> RunningLevel::takeDraft() {
    GameState& state = running();
    if (state.gamePlayMode == GamePlayMode::TEST_DESIGNED_LEVELS) {
        state.gamePlayMode = GamePlayMode::NORMAL;
    }
    // Leaves none behind, so a second call gets no draft.
    return std::exchange(state.returnTo.draft, std::nullopt);
}

}  // namespace pellow
