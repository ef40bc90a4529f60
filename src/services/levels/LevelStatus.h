#pragma once

namespace pellow {

struct GameLevel;

/// Stores a level's result under a new status, in the current game state's play mode, by
/// `AppManager::updateLevelStatus`; the answer is not waited for. The HUD and the maze game both offer it.
void storeLevelStatus(const GameLevel& level, int status);

}  // namespace pellow
