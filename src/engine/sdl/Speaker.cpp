#include "engine/sdl/Speaker.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <string>

#include "base/Library.h"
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

/// SDL_mixer's functions. The library, and the twenty or so libraries of codecs and synthesisers that it needs, are
/// opened with the device on its thread, not before the game starts.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_MasterVolume) masterVolume = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_GetChunk) getChunk = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;

    /// Empty, with SDL's error set, when the library or one of its functions is missing. It stays loaded.
    static std::optional<MixerLibrary> open() {
        MixerLibrary mix;
        const std::string error = openLibrary("libSDL2_mixer-2.0.so.0", {{"Mix_OpenAudio", mix.openAudio},
                                                                         {"Mix_CloseAudio", mix.closeAudio},
                                                                         {"Mix_AllocateChannels", mix.allocateChannels},
                                                                         {"Mix_MasterVolume", mix.masterVolume},
                                                                         {"Mix_VolumeMusic", mix.volumeMusic},
                                                                         {"Mix_Volume", mix.volume},
                                                                         {"Mix_LoadWAV", mix.loadWav},
                                                                         {"Mix_FreeChunk", mix.freeChunk},
                                                                         {"Mix_GroupAvailable", mix.groupAvailable},
                                                                         {"Mix_PlayChannel", mix.playChannel},
                                                                         {"Mix_GetChunk", mix.getChunk},
                                                                         {"Mix_HaltChannel", mix.haltChannel},
                                                                         {"Mix_LoadMUS", mix.loadMusic},
                                                                         {"Mix_FreeMusic", mix.freeMusic},
                                                                         {"Mix_PlayMusic", mix.playMusic}});
        if (!error.empty()) {
            SDL_SetError("%s", error.c_str());
            return std::nullopt;
        }
        return mix;
    }
};

using ChunkHandle = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using MusicHandle = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

}  // namespace

struct Speaker::Mixer {
    Subsystem audio{SDL_INIT_AUDIO};
    std::optional<MixerLibrary> mix = MixerLibrary::open();
    bool open = mix && audio && mix->openAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
    /// SDL keeps its error for each thread, and this one is made on a thread of its own.
    std::string error = open ? "" : SDL_GetError();
    std::map<Path, ChunkHandle> sounds;
    MusicHandle music{nullptr, mix ? mix->freeMusic : nullptr};

    ~Mixer() {
        sounds.clear();
        music.reset();
        if (open) {
            mix->closeAudio();
        }
    }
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
        auto mixer = std::make_unique<Mixer>();
        // What SDL keeps for this thread, such as its error, would outlive it.
        SDL_TLSCleanup();
        return mixer;
    });
}

Speaker::Mixer* Speaker::mixer() {
    open();
    if (!opening_.valid()) {
        return mixer_.get();
    }
    mixer_ = opening_.get();
    if (mixer_->open) {
        mixer_->mix->allocateChannels(Channels);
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
    const MixerLibrary& mix = *mixer->mix;
    ChunkHandle& sound = mixer->sounds.try_emplace(file, nullptr, mix.freeChunk).first->second;
    if (!sound) {
        sound.reset(mix.loadWav(file.c_str()));
    }
    if (const int channel = mix.groupAvailable(AnyChannel); sound && channel >= 0) {
        mix.volume(channel, toMixerVolume(volume));
        mix.playChannel(channel, sound.get(), 0);
    }
}

void Speaker::stop(const Path& file) {
    Mixer* mixer = this->mixer();
    if (!mixer || !mixer->sounds.contains(file)) {
        return;
    }
    const Mix_Chunk* sound = mixer->sounds.at(file).get();
    for (int channel = 0; channel < Channels; ++channel) {
        if (mixer->mix->getChunk(channel) == sound) {
            mixer->mix->haltChannel(channel);
        }
    }
}

void Speaker::playMusic(const Path& file) {
    Mixer* mixer = this->mixer();
    if (!mixer) {
        return;
    }
    mixer->music.reset(mixer->mix->loadMusic(file.c_str()));
    if (!mixer->music || mixer->mix->playMusic(mixer->music.get(), Forever) != 0) {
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
        mixer_->mix->masterVolume(toMixerVolume(soundVolume_));
        mixer_->mix->volumeMusic(toMixerVolume(musicVolume_));
    }
}

}  // namespace pellow
