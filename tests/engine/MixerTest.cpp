/*
 * Checks how sounds and music are mixed into 16-bit samples, and how WAV files are read for both.
 * The fixture mixes one channel at a thousand frames a second, so expected samples can be worked
 * out by hand, one number a frame. A mixer keeps its place between calls, so the order of play,
 * stop, setMusic and mix decides the numbers. The last tests give both readers files that are
 * missing, unusable or damaged.
 */
#include <gmock/gmock.h>

#include "engine/sdl/Mixer.h"
#include "support/Mutator.h"
#include "support/Soak.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace pellow {
namespace {

using testing::ElementsAreArray;
using Samples = std::vector<std::int16_t>;

/// One channel at a thousand frames a second: a fade takes five frames.
constexpr SampleFormat Mono{.channels = 1, .rate = 1000};

std::string wav(const std::vector<int>& samples, SampleFormat format, int bits = 16) {
    return test::wavFile(samples, format.channels, format.rate, bits);
}

struct MixerTest : testing::Test {
    /// Music from a file written for it.
    std::unique_ptr<MusicStream> music(const std::vector<int>& samples, SampleFormat format = Mono, int bits = 16) {
        // Counting up before use gives each call a file of its own, so a stream that still fades
        // keeps its own.
        const Path file = folder / ("music" + std::to_string(++files) + ".wav");
        replaceFile(file, wav(samples, format, bits));
        return std::make_unique<MusicStream>(file, format);
    }

    Samples mix(std::size_t samples) {
        // Filled with ones, so that a mixer that added to the buffer or left silence unwritten
        // would show.
        Samples out(samples, 1);
        mixer.mix(out);
        return out;
    }

    // Members are destroyed in reverse order, so the mixer and its streams go before the folder
    // their files lie in.
    test::TempDir folder;
    int files = 0;
    Mixer mixer{Mono};
};

TEST_F(MixerTest, SoundsAddUpAtTheirVolumesAndTheSumIsClamped) {
    struct Case {
        int first;
        float firstVolume;
        int second;
        float secondVolume;
        float soundsVolume;
        int heard;
    };
    // Each sound is scaled by its own volume and the sum by the sounds' volume: (1000 * 1 + 3000 *
    // 0.5) * 0.5 is 1250. 30000 + 30000 is held at 32767 instead of wrapping round to a negative
    // sample.
    const Case cases[] = {
        {1000, 0.5F, 0, 1, 1, 500}, {1000, 1, 3000, 0.5F, 1, 2500}, {1000, 1, 3000, 0.5F, 0.5F, 1250},
        {1000, 1, -3000, 1, 0, 0},  {30000, 1, 30000, 1, 1, 32767}, {-30000, 1, -30000, 1, 1, -32768},
    };
    for (const auto& [first, firstVolume, second, secondVolume, soundsVolume, heard] : cases) {
        Mixer mixer(Mono);
        const Samples a(3, static_cast<std::int16_t>(first));
        const Samples b(3, static_cast<std::int16_t>(second));
        mixer.setVolumes(soundsVolume, 1);
        mixer.play(a, firstVolume);
        mixer.play(b, secondVolume);
        Samples out(4, 1);
        mixer.mix(out);
        EXPECT_THAT(out, ElementsAreArray<int>({heard, heard, heard, 0})) << first << " + " << second;
    }
}

TEST_F(MixerTest, SixteenSoundsPlayAtOnceAndOneThatEndsFreesItsChannel) {
    const Samples longer(100, 100);
    const Samples shorter(2, 100);
    for (int i = 0; i < Mixer::Channels - 1; ++i) {
        ASSERT_TRUE(mixer.play(longer, 1));
    }
    ASSERT_TRUE(mixer.play(shorter, 1));
    EXPECT_FALSE(mixer.play(longer, 1));
    EXPECT_EQ(mixer.playing(), Mixer::Channels);
    // 16 * 100 for the two frames the short sound lasts, then 15 * 100. Its channel comes free
    // during this mix, so one more sound fits afterwards and a second does not.
    EXPECT_THAT(mix(3), ElementsAreArray<int>({1600, 1600, 1500}));
    EXPECT_EQ(mixer.playing(), Mixer::Channels - 1);
    EXPECT_TRUE(mixer.play(longer, 1));
    EXPECT_FALSE(mixer.play(longer, 1));
}

TEST_F(MixerTest, AStoppedSoundFadesOutInAFewFramesAndFreesItsChannel) {
    const Samples loud(100, 10000);
    const Samples quiet(100, 1000);
    mixer.play(loud, 1);
    mixer.play(quiet, 1);
    mixer.play(loud, 1);
    mix(10);
    // Ends both plays of these samples. They still hold their channels right afterwards, since the
    // fade happens in the next mix.
    mixer.stop(loud);
    EXPECT_EQ(mixer.playing(), 3);
    // Each loud sound loses a fifth, 2000, a frame: 2 * 8000 + 1000, then 2 * 6000 + 1000, down to
    // the quiet sound's 1000 in the fifth.
    EXPECT_THAT(mix(7), ElementsAreArray<int>({17000, 13000, 9000, 5000, 1000, 1000, 1000}));
    EXPECT_EQ(mixer.playing(), 1);
    // The same sound starts again at once.
    mixer.play(loud, 1);
    EXPECT_THAT(mix(1), ElementsAreArray<int>({11000}));
}

TEST_F(MixerTest, MusicLoopsAtItsOwnVolumeAndFadesOutWhenReplaced) {
    EXPECT_EQ(mixer.setMusic(music({1000, 2000, 3000})), nullptr);
    mixer.setVolumes(0, 0.5F);
    const Samples sound(100, 10000);
    mixer.play(sound, 1);
    EXPECT_THAT(mix(7), ElementsAreArray<int>({500, 1000, 1500, 500, 1000, 1500, 500}));

    mixer.setVolumes(1, 1);
    EXPECT_EQ(mixer.setMusic(music({-100})), nullptr);
    // After seven frames the old music stands at its second sample and goes on with 2000, 3000,
    // 1000, 2000, 3000 times 0.8, 0.6, 0.4, 0.2 and 0. The new music's -100 and the sound's 10000
    // make the 9900, with no fade in.
    EXPECT_THAT(mix(6), ElementsAreArray<int>({9900 + 1600, 9900 + 1800, 9900 + 400, 9900 + 400, 9900, 9900}));
    // What had faded is handed back to be closed once another fades in its place.
    EXPECT_NE(mixer.setMusic(nullptr), nullptr);
    EXPECT_THAT(mix(6), ElementsAreArray<int>({10000 - 80, 10000 - 60, 10000 - 40, 10000 - 20, 10000, 10000}));
    EXPECT_NE(mixer.setMusic(nullptr), nullptr);
    EXPECT_EQ(mixer.setMusic(nullptr), nullptr);
}

TEST_F(MixerTest, MusicIsReadAsItPlaysInTheDevicesFormat) {
    // SDL's own reader takes the 24-bit samples, which its converter cannot.
    for (const int bits : {16, 24}) {
        const std::unique_ptr<MusicStream> stream = music({1, -2, 30000, 4}, Mono, bits);
        Samples out(10);
        // Ten samples from a file of four: read starts over at the end until the buffer is full.
        ASSERT_EQ(stream->read(out), out.size()) << bits;
        const std::array<int, 10> looped{1, -2, 30000, 4, 1, -2, 30000, 4, 1, -2};
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i], looped[i], 1) << bits << " bits, at " << i;
        }
    }
    // Converted to two channels at twice the rate, a steady tone stays as loud.
    const Path file = folder / "tone.wav";
    replaceFile(file, wav(std::vector<int>(500, 8000), Mono));
    MusicStream stream(file, {.channels = 2, .rate = 2000});
    Samples out(4000);
    ASSERT_EQ(stream.read(out), out.size());
    // Samples alternate between the two channels, so a step of two is one frame. The first fifty
    // frames are left for the resampler to settle.
    for (std::size_t i = 100; i < out.size(); i += 2) {
        ASSERT_NEAR(out[i], 8000, 40) << i;
        ASSERT_EQ(out[i], out[i + 1]) << i;
    }
    const std::optional<Samples> sound = readSound(file, {.channels = 2, .rate = 2000});
    ASSERT_TRUE(sound);
    EXPECT_NEAR(static_cast<double>(sound->size()), 2 * 2 * 500, 8);
    EXPECT_NEAR((*sound)[500], 8000, 40);
}

TEST_F(MixerTest, WhatIsNotAWavFileIsRefused) {
    replaceFile(folder / "text.wav", "RIFF, but not a sound");
    replaceFile(folder / "cut.wav", wav({1, 2, 3}, Mono).substr(0, 30));
    // SDL's own reader takes both; its converter would overflow working out its buffers for the first, and be given
    // the second as one channel.
    replaceFile(folder / "fast.wav", wav({1, 2, 3}, {.channels = 1, .rate = 16'000'000}));
    // Cut to eight bits, 257 channels would read as 1.
    replaceFile(folder / "wide.wav", wav(std::vector<int>(257 * 4, 100), {.channels = 257, .rate = 1000}));
    for (const char* name : {"missing.wav", "text.wav", "cut.wav", "fast.wav", "wide.wav"}) {
        // The readers report the same failure differently: the constructor throws, readSound
        // returns an empty optional.
        EXPECT_THROW(MusicStream(folder / name, Mono), std::runtime_error) << name;
        EXPECT_FALSE(readSound(folder / name, Mono)) << name;
    }
}

TEST_F(MixerTest, ADamagedFileIsRefusedOrPlaysWhatItHolds) {
    test::Mutator mutator(47);
    std::vector<int> samples(64);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int>(i * 500) - 16000;
    }
    const std::string whole = wav(samples, {.channels = 2, .rate = 1000});
    const Path file = folder / "damaged.wav";
    constexpr SampleFormat Stereo{.channels = 2, .rate = 3000};
    int played = 0;
    for (int round = 0; round < test::soak(400); ++round) {
        // Most changes land in what says how to read the samples.
        const std::size_t head = 60;
        replaceFile(file, mutator.bytes(whole.substr(0, head)) + whole.substr(head));
        if (const std::optional<Samples> sound = readSound(file, Stereo)) {
            EXPECT_EQ(sound->size() % 2, 0u) << round;
        }
        std::unique_ptr<MusicStream> stream;
        try {
            stream = std::make_unique<MusicStream>(file, Stereo);
        } catch (const std::runtime_error&) {
            continue;
        }
        ++played;
        Mixer mixer(Stereo);
        mixer.setMusic(std::move(stream));
        // Each mix takes 1500 frames, while the undamaged file converts to 32 * 3 = 96, so the
        // music loops many times. No samples are compared: the round passes if mixing gets
        // through.
        Samples out(3000);
        mixer.mix(out);
        mixer.mix(out);
    }
    // Without this the test could pass with nearly every file refused and hardly anything mixed.
    EXPECT_GT(played, 50);
}

}  // namespace
}  // namespace pellow
