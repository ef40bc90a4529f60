#pragma once

/// Each flips one of the player's switches, stores it and tells whoever must follow it.
namespace pellow::Switches {

void toggleMusicSettings();
void toggleSoundSettings();
void toggleVibrationSettings();
void toggleColorBlindSettings();

}  // namespace pellow::Switches
