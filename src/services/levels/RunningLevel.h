#pragma once

#include <memory>
#include <optional>

#include "model/Delegates.h"
#include "model/records/Levels.h"
#include "services/levels/LevelEnd.h"

namespace pellow {

struct LevelData;

/// The level being played, or about to be played, and its one owner. The game state that `globals().currentGameState`
/// holds is made and written here and by `startLevel` beside it, and nowhere else: a screen reads the level and its
/// play mode from here, and changes them only through these operations. It has no state of its own beyond that one.
class RunningLevel {
public:
    /// There is always one; before any level it is an empty state.
    static const GameState& state();
    static int playMode() { return state().gamePlayMode; }

    /// A fresh state for a player about to choose a level among these, as Home and the tournament's menu lead to the
    /// level browser. Only the play mode and the set are known yet.
    static void choose(const LevelSet& levels);
    /// Forgets the level and its play mode, as a new player starts with none.
    static void forget();

    /// The board starts counting hints and videos at 0 each time it is played.
    static void restartCounters();
    static void countHint();
    /// A rewarded video watched on the completion screen of this play.
    static void countVideo();
    /// The whole seconds and moves of a solved level, which the screens after it show with its score.
    static void keepResult(int time, int moves);
    /// Books the end of this level, solved or skipped (`LevelEnd::book`), and once it is booked, and only then, moves
    /// on to the level that follows it, or to the same one with no text when its set is over; then tells the others
    /// (`LevelEnd::announce`). Answers what the screens after the level show. Modes that store no result (friend
    /// challenges, test play, the player's own levels) get no answer on `callBackMethod`.
    static LevelEnding end(const LevelStats& levelStats, const CallBackDelegate& callBackMethod, bool skipUsed,
                           std::optional<int> skipPrice = std::nullopt);
    /// The maze of the level being played, read from its text, which is then the maze being played (`Globals::ldata`);
    /// none, and none held there, when the text is not a maze.
    static std::shared_ptr<LevelData> openMaze();

    /// The drawing that a test play went out with, taken once by the designer, which then no longer plays a test.
    static std::optional<DesignDraft> takeDraft();
};

}  // namespace pellow
