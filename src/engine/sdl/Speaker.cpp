#include "engine/sdl/Speaker.h"

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "base/Log.h"
#include "engine/sdl/QuietLibraries.h"
#include "engine/sdl/Sdl.h"

namespace pellow {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 16;
constexpr int AnyChannel = -1;
constexpr int Forever = -1;

int toMixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

struct Speaker::Mixer {
    Subsystem audio{SDL_INIT_AUDIO};
    bool open = audio && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
    /// SDL keeps its error for each thread, and this one is made on a thread of its own.
    std::string error = open ? "" : SDL_GetError();
    std::map<Path, Handle<Mix_Chunk, Mix_FreeChunk>> sounds;
    Handle<Mix_Music, Mix_FreeMusic> music;

    ~Mixer() {
        sounds.clear();
        music.reset();
        if (open) {
            Mix_CloseAudio();
        }
    }
};

Speaker::Speaker()
    : opening_(std::async(std::launch::async, [] {
          quietSoundLibrary();
          auto mixer = std::make_unique<Mixer>();
          // What SDL keeps for this thread, such as its error, would outlive it.
          SDL_TLSCleanup();
          return mixer;
      })) {}

Speaker::~Speaker() = default;

Speaker::Mixer* Speaker::mixer() {
    if (!opening_.valid()) {
        return mixer_.get();
    }
    mixer_ = opening_.get();
    if (mixer_->open) {
        Mix_AllocateChannels(Channels);
        applyVolumes();
    } else {
        logInfo("Playing without sound: {}", mixer_->error);
        mixer_.reset();
    }
    return mixer_.get();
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
    Mixer* mixer = this->mixer();
    if (!mixer) {
        return;
    }
    auto& sound = mixer->sounds[file];
    if (!sound) {
        sound.reset(Mix_LoadWAV(file.c_str()));
    }
    if (const int channel = Mix_GroupAvailable(AnyChannel); sound && channel >= 0) {
        Mix_Volume(channel, toMixerVolume(volume));
        Mix_PlayChannel(channel, sound.get(), 0);
    }
}

void Speaker::stop(const Path& file) {
    Mixer* mixer = this->mixer();
    if (!mixer || !mixer->sounds.contains(file)) {
        return;
    }
    for (int channel = 0; channel < Channels; ++channel) {
        if (Mix_GetChunk(channel) == mixer->sounds[file].get()) {
            Mix_HaltChannel(channel);
        }
    }
}

void Speaker::playMusic(const Path& file) {
    Mixer* mixer = this->mixer();
    if (!mixer) {
        return;
    }
    mixer->music.reset(Mix_LoadMUS(file.c_str()));
    if (!mixer->music || Mix_PlayMusic(mixer->music.get(), Forever) != 0) {
        logWarning("Cannot play {}: {}", file.filename().string(), SDL_GetError());
    }
}

void Speaker::stopMusic() {
    if (Mixer* mixer = this->mixer()) {
        mixer->music.reset();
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
    if (mixer_) {
        Mix_MasterVolume(toMixerVolume(soundVolume_));
        Mix_VolumeMusic(toMixerVolume(musicVolume_));
    }
}

}  // namespace pellow
