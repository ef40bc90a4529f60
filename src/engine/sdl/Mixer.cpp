/*
 * Sums the busy voices and up to two pieces of music as floats, a block at a time, and rounds the
 * total to 16-bit samples. The calls that start, stop or replace something only change state,
 * which mix reads when it next runs. Stopping a sound or replacing the music starts a countdown in
 * frames, which fadeStep turns into a falling gain.
 */
#include "engine/sdl/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pellow {
namespace {

/// Long enough for a halt not to click, short enough not to be heard as a fade.
constexpr int FadesPerSecond = 200;
// Apart from 0, which means faded to silence. The defaults of fadeLeft in Voice and Track have to
// match it.
constexpr int NotFading = -1;

}  // namespace

// At 44100 Hz a fade lasts 220 frames, about 5 ms. At least one frame, since fadeStep divides by
// it.
Mixer::Mixer(SampleFormat format)
    : channels_(std::max(format.channels, 1)), fadeFrames_(std::max(format.rate / FadesPerSecond, 1)) {}

Mixer::~Mixer() = default;

bool Mixer::play(const Samples& sound, float volume) {
    const auto free = std::ranges::find(voices_, nullptr, &Voice::sound);
    if (free == voices_.end()) {
        return false;
    }
    *free = {.sound = &sound, .volume = volume};
    return true;
}

void Mixer::stop(const Samples& sound) {
    for (Voice& voice : voices_) {
        // A voice already fading keeps its countdown, or a second stop would jump back up to full
        // gain.
        if (voice.sound == &sound && voice.fadeLeft == NotFading) {
            voice.fadeLeft = fadeFrames_;
        }
    }
}

int Mixer::playing() const {
    return static_cast<int>(std::ranges::count_if(voices_, [](const Voice& voice) { return voice.sound; }));
}

std::unique_ptr<MusicStream> Mixer::setMusic(std::unique_ptr<MusicStream> music) {
    // Taken out first, because the next line overwrites it with the music being replaced.
    std::unique_ptr<MusicStream> faded = std::move(fading_.music);
    fading_ = {std::move(music_.music), fadeFrames_};
    music_ = {std::move(music), NotFading};
    return faded;
}

void Mixer::setVolumes(float sounds, float music) {
    soundVolume_ = sounds;
    musicVolume_ = music;
}

void Mixer::mix(std::span<std::int16_t> out) {
    std::array<float, Block> sum{};
    // Each part ends on a whole frame, so channels stay in step: with 6 channels, 1020 samples of
    // the 1024.
    const std::size_t wholeFrames = Block - Block % channels_;
    while (!out.empty()) {
        const std::span part = out.first(std::min(out.size(), wholeFrames));
        const std::span<float> partSum = std::span(sum).first(part.size());
        std::ranges::fill(partSum, 0.0F);
        for (Voice& voice : voices_) {
            add(voice, partSum);
        }
        add(music_, partSum);
        add(fading_, partSum);
        // Clamped only after everything is added: two samples of 30000 give 32767 instead of
        // wrapping round.
        std::ranges::transform(partSum, part.begin(), [](float sample) {
            constexpr float Lowest = std::numeric_limits<std::int16_t>::min();
            constexpr float Highest = std::numeric_limits<std::int16_t>::max();
            return static_cast<std::int16_t>(std::lround(std::clamp(sample, Lowest, Highest)));
        });
        out = out.subspan(part.size());
    }
}

float Mixer::fadeStep(int& fadeLeft) const {
    if (fadeLeft == NotFading) {
        return 1;
    }
    // Steps down before dividing, so a fade of 220 frames runs from 219/220 to exactly 0, and
    // stays there.
    if (fadeLeft > 0) {
        --fadeLeft;
    }
    return static_cast<float>(fadeLeft) / static_cast<float>(fadeFrames_);
}

void Mixer::add(Voice& voice, std::span<float> sum) {
    if (!voice.sound) {
        return;
    }
    const Samples& sound = *voice.sound;
    const float volume = voice.volume * soundVolume_;
    for (std::size_t frame = 0; frame < sum.size() && voice.at < sound.size() && voice.fadeLeft != 0;
         frame += channels_) {
        const float gain = volume * fadeStep(voice.fadeLeft);
        for (int channel = 0; channel < channels_; ++channel) {
            sum[frame + channel] += gain * static_cast<float>(sound[voice.at++]);
        }
    }
    // Frees the channel for play, and drops the pointer to the caller's samples.
    if (voice.at >= sound.size() || voice.fadeLeft == 0) {
        voice = {};
    }
}

void Mixer::add(Track& track, std::span<float> sum) {
    // Music that has faded out is no longer read, but stays held until setMusic hands it back.
    if (!track.music || track.fadeLeft == 0) {
        return;
    }
    std::array<std::int16_t, Block> samples{};
    const std::size_t read = track.music->read(std::span(samples).first(sum.size()));
    for (std::size_t frame = 0; frame < read && track.fadeLeft != 0; frame += channels_) {
        const float gain = musicVolume_ * fadeStep(track.fadeLeft);
        for (int channel = 0; channel < channels_; ++channel) {
            sum[frame + channel] += gain * static_cast<float>(samples[frame + channel]);
        }
    }
}

}  // namespace pellow
