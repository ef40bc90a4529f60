#pragma once

#include <future>
#include <memory>

#include "base/Files.h"
#include "base/Time.h"

namespace pellow {

/// The machine's audio device. Without one, every call does nothing.
///
/// Opening the device can take a tenth of a second, so `open` does that on another thread. The first call that needs
/// the device waits for it, and opens it if `open` has not.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Starts opening the device, unless that has begun.
    void open();

    /// The length of a WAV file, or zero when it cannot be read. It needs no device.
    static Seconds lengthOf(const Path& file);

    void play(const Path& file, float volume);
    void stop(const Path& file);
    void playMusic(const Path& file);
    void stopMusic();
    void setVolumes(float sounds, float music);

private:
    struct Device;

    /// Null without a device.
    Device* device();
    void applyVolumes();

    std::future<std::unique_ptr<Device>> opening_;
    bool opened_ = false;
    std::unique_ptr<Device> device_;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace pellow
