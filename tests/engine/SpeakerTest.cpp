#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/sdl/Speaker.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace pellow {
namespace {

constexpr int Rate = 44100;
constexpr int MusicFrames = 100;
constexpr int ToneFrames = Rate / 10;
constexpr int ToneLevel = 8000;

/// SDL's disk driver writes what would be heard to a file, a buffer every millisecond.
struct HeardFile {
    explicit HeardFile(const Path& file) : file(file) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    HeardFile(const HeardFile&) = delete;
    HeardFile& operator=(const HeardFile&) = delete;
    ~HeardFile() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }

    /// Waits until the device has played that many frames more than it had; false if it stopped.
    bool waitFor(std::uintmax_t frames) const {
        const std::uintmax_t until = bytes() + frames * 2 * sizeof(std::int16_t);
        for (int tries = 0; tries < 20'000 && bytes() < until; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return bytes() >= until;
    }

    std::uintmax_t bytes() const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        return error ? 0 : size;
    }

    /// Each frame's two samples.
    std::vector<std::array<std::int16_t, 2>> frames() const {
        const std::string bytes = readFile(file).value_or("");
        std::vector<std::array<std::int16_t, 2>> frames(bytes.size() / sizeof(frames[0]));
        std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(frames[0]));
        return frames;
    }

    Path file;
};

TEST(Speaker, PlaysSoundsOverTheLoopingMusicAtTheVolumesSetBeforeTheDeviceOpened) {
    const test::TempDir folder;
    // At the device's rate, and on one channel that is copied to both: what is heard is what is written.
    std::vector<int> music(MusicFrames);
    for (int i = 0; i < MusicFrames; ++i) {
        music[i] = 100 * (i + 1);
    }
    replaceFile(folder / "music.wav", test::wavFile(music, 1, Rate));
    replaceFile(folder / "tone.wav", test::wavFile(std::vector<int>(ToneFrames, ToneLevel), 1, Rate));
    HeardFile heard(folder / "heard.raw");
    {
        Speaker speaker;
        speaker.setVolumes(0.5F, 0.25F);
        speaker.open();
        speaker.playMusic(folder / "music.wav");
        ASSERT_TRUE(heard.waitFor(20 * MusicFrames));
        speaker.play(folder / "tone.wav", 1);
        ASSERT_TRUE(heard.waitFor(3 * ToneFrames));
        speaker.stopMusic();
        ASSERT_TRUE(heard.waitFor(Rate / 20));
    }
    const auto frames = heard.frames();
    const auto sound = [](const std::array<std::int16_t, 2>& frame) { return frame[0] != 0; };
    const auto first = std::ranges::find_if(frames, sound);
    const auto last = std::ranges::find_if(frames.rbegin(), frames.rend(), sound).base();
    ASSERT_NE(first, frames.end());
    // Once the music stops it fades out in 5 ms, after which nothing is heard.
    const auto fading = last - Rate / 200;
    ASSERT_GT(fading - first, 20 * MusicFrames + 3 * ToneFrames);
    int toneFrames = 0;
    for (auto frame = first; frame != fading; ++frame) {
        const int at = static_cast<int>(frame - first);
        ASSERT_EQ((*frame)[0], (*frame)[1]) << at;
        const int music = 25 * (at % MusicFrames + 1);
        const int tone = (*frame)[0] - music;
        if (std::abs(tone - ToneLevel / 2) <= 3) {
            ++toneFrames;
        } else {
            ASSERT_LE(std::abs(tone), 2) << "at " << at;
        }
    }
    EXPECT_EQ(toneFrames, ToneFrames);
    EXPECT_TRUE(std::all_of(last, frames.end(), [](const auto& frame) { return frame[0] == 0 && frame[1] == 0; }));
}

}  // namespace
}  // namespace pellow
