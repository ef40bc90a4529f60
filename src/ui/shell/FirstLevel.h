#pragma once

#include <string>

/// A new player skips the level browser once, from the splash or else from Home's Play button.
namespace pellow::FirstLevel {

/// The player has completed nothing, and has not been sent into the first level before.
bool isDue();
/// Loads it into the current game state, which must be a fresh one, and changes to the Game scene.
void open(std::string previousScene);

}  // namespace pellow::FirstLevel
