#pragma once

#include <string>

#include "model/records/Levels.h"

// The two ways out of a level browser, for each play mode.
namespace pellow {

/// Sets up the game state and changes to the scene that plays the level. `levelUUID` is the id of a designed level.
void startBrowsedLevel(const LevelBrowser& level, const std::string& levelUUID);
/// Goes back to where the play mode is chosen. The designer's test play and own levels have no such place.
void leaveLevelBrowser();

}  // namespace pellow
