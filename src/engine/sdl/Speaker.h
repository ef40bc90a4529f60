#pragma once

#include <memory>

#include "base/Files.h"
#include "base/Time.h"

namespace pellow {

/// The machine's audio device. Without one, every call does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// The length of a WAV file, or zero when it cannot be read. It needs no device.
    static Seconds lengthOf(const Path& file);

    void play(const Path& file, float volume);
    void stop(const Path& file);
    void playMusic(const Path& file);
    void stopMusic();
    void setVolumes(float sounds, float music);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace pellow
