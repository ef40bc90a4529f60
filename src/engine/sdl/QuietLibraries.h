#pragma once

namespace pellow {

// The system libraries that SDL loads write their own complaints to the terminal: the sound library a screen of lines
// when there is no sound card, the Wayland client one when there is no session. What they report is not an error of
// the game's, and the game says what matters itself, once. Each call does nothing when its library is not installed.

/// Call it before SDL opens the audio device.
void quietSoundLibrary();
/// Call it before SDL looks for a display.
void quietDisplayLibrary();

}  // namespace pellow
