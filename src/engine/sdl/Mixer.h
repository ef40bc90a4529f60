#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/sdl/MusicStream.h"

namespace pellow {

/// Adds up what is playing, sixteen channels of sounds and one piece of music, into the samples that the audio device
/// asks for. It takes no lock: the speaker holds the device's around every call, as the device does while it mixes.
class Mixer {
public:
    /// Sounds beyond these, all playing at once, are not heard.
    static constexpr int Channels = 16;

    /// A sound read whole, in the device's format. The caller keeps it while the mixer may play it.
    using Samples = std::vector<std::int16_t>;

    explicit Mixer(SampleFormat format);
    ~Mixer();

    /// Starts the sound on a free channel, at a volume from 0 to 1; false, and nothing heard, when every one is busy.
    bool play(const Samples& sound, float volume);
    /// Fades out, within a few milliseconds so that it does not click, each channel that plays the sound.
    void stop(const Samples& sound);
    /// How many channels are busy, fading ones too.
    int playing() const;

    /// Plays the music over and over in place of what played before, which fades out; none stops it. Gives back the
    /// music that was still fading before, to be closed outside the device's lock.
    std::unique_ptr<MusicStream> setMusic(std::unique_ptr<MusicStream> music);
    /// From 0 to 1: one for every sound, on top of its own, and one for the music.
    void setVolumes(float sounds, float music);

    /// Fills whole frames of interleaved samples, silence where nothing plays.
    void mix(std::span<std::int16_t> out);

private:
    struct Voice {
        const Samples* sound = nullptr;
        std::size_t at = 0;
        float volume = 0;
        /// Frames until silence, while it fades out.
        int fadeLeft = -1;
    };
    struct Track {
        std::unique_ptr<MusicStream> music;
        int fadeLeft = -1;
    };

    /// At most this many samples are added up at a time.
    static constexpr std::size_t Block = 1024;

    void add(Voice& voice, std::span<float> sum);
    void add(Track& track, std::span<float> sum);
    /// The gain of the next frame of something that may be fading out, which takes one step further down.
    float fadeStep(int& fadeLeft) const;

    int channels_;
    int fadeFrames_;
    std::array<Voice, Channels> voices_;
    Track music_;
    Track fading_;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace pellow
