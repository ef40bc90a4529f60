#pragma once

#include <future>
#include <memory>

#include "base/Files.h"
#include "base/Time.h"

namespace pellow {

/// The machine's audio device. Without one, every call does nothing.
///
/// Opening the device can take a tenth of a second, so it is opened on another thread while the window shows its first
/// frames, and so is the sound library. The first call that needs it waits for it.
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

    /// Null without a device.
    Mixer* mixer();
    void applyVolumes();

    std::future<std::unique_ptr<Mixer>> opening_;
    std::unique_ptr<Mixer> mixer_;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace pellow
