#include "engine/sdl/Speaker.h"

#include <SDL_mixer.h>

#include <map>

#include "base/Log.h"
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

Speaker::Speaker() : mixer_(std::make_unique<Mixer>()) {
    if (mixer_->open) {
        Mix_AllocateChannels(Channels);
    } else {
        logInfo("Playing without sound: {}", SDL_GetError());
        mixer_.reset();
    }
}

Speaker::~Speaker() = default;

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
    if (!mixer_) {
        return;
    }
    auto& sound = mixer_->sounds[file];
    if (!sound) {
        sound.reset(Mix_LoadWAV(file.c_str()));
    }
    if (const int channel = Mix_GroupAvailable(AnyChannel); sound && channel >= 0) {
        Mix_Volume(channel, toMixerVolume(volume));
        Mix_PlayChannel(channel, sound.get(), 0);
    }
}

void Speaker::stop(const Path& file) {
    if (!mixer_ || !mixer_->sounds.contains(file)) {
        return;
    }
    for (int channel = 0; channel < Channels; ++channel) {
        if (Mix_GetChunk(channel) == mixer_->sounds[file].get()) {
            Mix_HaltChannel(channel);
        }
    }
}

void Speaker::playMusic(const Path& file) {
    if (!mixer_) {
        return;
    }
    mixer_->music.reset(Mix_LoadMUS(file.c_str()));
    if (!mixer_->music || Mix_PlayMusic(mixer_->music.get(), Forever) != 0) {
        logWarning("Cannot play {}: {}", file.filename().string(), SDL_GetError());
    }
}

void Speaker::stopMusic() {
    if (mixer_) {
        mixer_->music.reset();
    }
}

void Speaker::setVolumes(float sounds, float music) {
    if (mixer_) {
        Mix_MasterVolume(toMixerVolume(sounds));
        Mix_VolumeMusic(toMixerVolume(music));
    }
}

}  // namespace pellow
