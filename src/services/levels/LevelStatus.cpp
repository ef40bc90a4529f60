/*
 * Repackages a level's own figures with a new status and hands them to the app manager, with an
 * empty callback.
 */
#include "services/levels/LevelStatus.h"

#include "model/Globals.h"
#include "model/records/Levels.h"
#include "services/AppManager.h"

namespace pellow {

void storeLevelStatus(const GameLevel& level, int status) {
    // The play mode is read from the running game state, which must exist by now, and not from the
    // level.
    const LevelStats result{.levelId = level.id,
                            .score = level.score,
                            .time = level.time,
                            .moves = level.moves,
                            .stars = level.stars,
                            .status = status,
                            .isLocked = level.isLocked,
                            .gamePlayMode = globals().currentGameState->gamePlayMode};
    AppManager::instance().updateLevelStatus(result, {});
}

}  // namespace pellow
