#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Instance.h"

namespace pellow {

/// Plays the music, the sound effects and the haptic pulses, as far as the player's settings allow.
class MusicController : public Owner, public Instance<MusicController> {
public:
    MusicController();

    /// The click and the pulse of a button. `oncomplete` runs once: after the sound, or at once when there is none.
    static void playClickEffects(Callback<> oncomplete = {});
    /// Applies the music setting and the scene's track. A track that is right already plays on.
    static void setupMusic();

    /// Plays any packaged sound, if sounds are on.
    static void playSfx(const std::string& name);
    static void playConfettiSfx() { playSfx("confetti"); }
    static void playSmokeSfx() { playSfx("smoke"); }
    static void playCompleteSfx() { playSfx("complete"); }
    static void playUnlockSfx() { playSfx("unlock"); }
    static void playCoinsSfx() { playSfx("coins"); }

    /// Fade the music by seven tenths of the full volume.
    static void musicVolumeDown();
    static void musicVolumeUp();

private:
    void onAdClosed();
};

namespace DetectMusicPlayer {

/// Whether another application is playing music. The game cannot see that, so it assumes none.
inline bool Detect() {
    return false;
}

}  // namespace DetectMusicPlayer

}  // namespace pellow
