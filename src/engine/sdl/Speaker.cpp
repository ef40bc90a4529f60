#include "engine/sdl/Speaker.h"

#include <map>
#include <optional>
#include <string>

#include "base/Log.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/QuietLibraries.h"
#include "engine/sdl/Sdl.h"

namespace pellow {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 2;

/// Keeps the device from mixing, so that what it mixes can change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

struct Speaker::Device {
    Device() {
        SDL_AudioSpec wanted{};
        wanted.freq = SampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = Channels;
        wanted.samples = BufferSamples;
        wanted.callback = fill;
        wanted.userdata = this;
        SDL_AudioSpec got{};
        // SDL converts to the device's own format; a sound is converted to the rate and the channels once, when read.
        id = audio ? SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                         SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE)
                   : 0;
        if (id == 0) {
            // SDL keeps its error for each thread, and this one is made on a thread of its own.
            error = SDL_GetError();
            return;
        }
        format = {.channels = got.channels, .rate = got.freq};
        mixer.emplace(format);
        SDL_PauseAudioDevice(id, 0);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (id != 0) {
            SDL_CloseAudioDevice(id);
        }
    }

    static void fill(void* device, Uint8* stream, int bytes) {
        static_cast<Device*>(device)->mixer->mix({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(Sint16)});
    }

    Subsystem audio{SDL_INIT_AUDIO};
    SDL_AudioDeviceID id = 0;
    std::string error;
    SampleFormat format;
    /// Each sound is read when first played, and kept while the device is open. One that cannot be read is tried again.
    std::map<Path, std::optional<Mixer::Samples>> sounds;
    std::optional<Mixer> mixer;
};

Speaker::Speaker() = default;

Speaker::~Speaker() = default;

void Speaker::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    opening_ = std::async(std::launch::async, [] {
        quietSoundLibrary();
        auto device = std::make_unique<Device>();
        // What SDL keeps for this thread, such as its error, would outlive it.
        SDL_TLSCleanup();
        return device;
    });
}

Speaker::Device* Speaker::device() {
    open();
    if (!opening_.valid()) {
        return device_.get();
    }
    device_ = opening_.get();
    if (device_->id != 0) {
        applyVolumes();
    } else {
        logInfo("Playing without sound: {}", device_->error);
        device_.reset();
    }
    return device_.get();
}

Seconds Speaker::lengthOf(const Path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
        return {};
    }
    SDL_FreeWAV(samples);
    return Seconds(8.0 * bytes / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq);
}

void Speaker::play(const Path& file, float volume) {
    Device* device = this->device();
    if (!device) {
        return;
    }
    std::optional<Mixer::Samples>& sound = device->sounds[file];
    if (!sound) {
        sound = readSound(file, device->format);
    }
    if (sound) {
        const DeviceLock lock(device->id);
        device->mixer->play(*sound, volume);
    }
}

void Speaker::stop(const Path& file) {
    Device* device = this->device();
    if (!device) {
        return;
    }
    if (const auto sound = device->sounds.find(file); sound != device->sounds.end() && sound->second) {
        const DeviceLock lock(device->id);
        device->mixer->stop(*sound->second);
    }
}

void Speaker::playMusic(const Path& file) {
    Device* device = this->device();
    if (!device) {
        return;
    }
    std::unique_ptr<MusicStream> music;
    try {
        music = std::make_unique<MusicStream>(file, device->format);
    } catch (const std::runtime_error& error) {
        logWarning("Cannot play {}: {}", file.filename().string(), error.what());
    }
    // What played before fades out; what was still fading is closed once the lock is let go.
    const DeviceLock lock(device->id);
    music = device->mixer->setMusic(std::move(music));
}

void Speaker::stopMusic() {
    if (Device* device = this->device()) {
        std::unique_ptr<MusicStream> faded;
        const DeviceLock lock(device->id);
        faded = device->mixer->setMusic(nullptr);
    }
}

/// Kept for the device when it is still being opened.
void Speaker::setVolumes(float sounds, float music) {
    soundVolume_ = sounds;
    musicVolume_ = music;
    if (!opening_.valid()) {
        applyVolumes();
    }
}

void Speaker::applyVolumes() {
    if (device_) {
        const DeviceLock lock(device_->id);
        device_->mixer->setVolumes(soundVolume_, musicVolume_);
    }
}

}  // namespace pellow
