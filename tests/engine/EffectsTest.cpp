/*
 * Plays particles and sounds on a virtual clock and checks when they report, end and ask for
 * frames. The particle tests run the engine in steps of 10 ms through runFor, while the audio test
 * only advances the clock and runs no frames. The times they check lie a little to either side of
 * the expected moment, so that the step size does not matter.
 */
#include <gmock/gmock.h>

#include "DrawingFixture.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Particles.h"

namespace pellow {
namespace {

using EffectsTest = DrawingFixture;

TEST_F(EffectsTest, AFlightReportsItsArrivalsOnTimeWithNothingDrawn) {
    auto& particles = show<Particles>({}, {});
    std::string reports;
    // The letter is captured by value because the parameter is gone by the time the callback runs,
    // while the text is shared by reference. The particles own the callback.
    const auto report = [&](char letter) { return Callback<>{particles, [&, letter] { reports += letter; }}; };
    Flight flight{.count = 3,
                  .duration = 1s,
                  .interval = 0.1s,
                  .onFirst = report('F'),
                  .onEach = report('e'),
                  .onLast = report('L')};
    // Arrivals fall at 1.0, 1.1 and 1.2 s. The checks at 0.95, 1.05 and 1.25 s therefore see none,
    // one and all three.
    particles.fly(flight);
    runFor(0.95s);
    EXPECT_EQ(reports, "");
    runFor(0.1s);
    EXPECT_EQ(reports, "Fe");
    runFor(0.2s);
    EXPECT_EQ(reports, "FeeeL");

    // A flight of nothing still reports its end. Here that report clears the particles while they
    // are being updated, and must also remove the burst played after it.
    flight.count = 0;
    flight.onLast = {particles, [&] { particles.clear(); }};
    particles.fly(flight).play(Burst::stars({}, Color::White));
    runFor(10ms);
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(EffectsTest, ALoopPlaysUntilStoppedAndThenLetsTheScreenRest) {
    auto& particles = show<Particles>({}, {}).loop({.life = 1s}, 0.5s);
    runFor(3s);
    // Stopping ends new bursts but lets living particles finish. They live for 1 s, so 1.1 s is
    // enough for the last of them.
    particles.stop();
    EXPECT_TRUE(particles.isPlaying());
    runFor(1.1s);
    EXPECT_FALSE(particles.isPlaying());
    stage.markDrawn();
    runFor(0.1s);
    EXPECT_FALSE(stage.needsRedraw());

    // At rest it is not updated, until something is played again.
    bool landed = false;
    particles.play(Burst::stars({}, Color::White)).fly({.count = 0, .onLast = {particles, [&] { landed = true; }}});
    runFor(0.3s);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(particles.isPlaying());
    runFor(0.3s);
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(EffectsTest, SoundsKeepTheirTimingWithOrWithoutADevice) {
    struct Output {
        Audio::Output output;
        const char* driver;
        bool playsWithoutSound;
    };
    const Output outputs[] = {{Audio::Output::Silent, "dummy", false},
                              {Audio::Output::Device, "dummy", false},
                              {Audio::Output::Device, "absent", true}};
    for (const auto& [output, driver, playsWithoutSound] : outputs) {
        // Set before the Audio is made, so that SDL finds it when it starts its audio. The "dummy"
        // driver needs no hardware, and no driver is called "absent", so opening the device fails.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Log log;
        log.setEnabled(true);
        log.setEcho(false);
        std::vector<std::string> lines;
        Owner listening;
        // Connected before the Audio exists, so that messages about opening the device are caught
        // too.
        log.onMessage.connect(listening, [&lines](LogLevel, const std::string& line) { lines.push_back(line); });
        Audio audio(output);
        // As the window does once its first frame is shown; the music that follows waits for the device.
        audio.openDevice();
        audio.playMusic("music_1");
        audio.play("win");
        audio.play("nothing");
        EXPECT_FALSE(audio.isPlaying("nothing"));
        ASSERT_GT(audio.length("win"), 0.1s);
        // Looks 10 ms before the end of the sound and then 10 ms after it.
        clock.advance(audio.length("win") - 10ms);
        EXPECT_TRUE(audio.isPlaying("win"));
        clock.advance(20ms);
        EXPECT_FALSE(audio.isPlaying("win"));
        EXPECT_EQ(audio.music(), "music_1");
        EXPECT_THAT(audio.played(), testing::ElementsAre("music_1", "win", "nothing"));
        // A device that is there opens; where none is, the game says so quietly.
        const testing::Matcher<std::vector<std::string>> withoutSound =
            testing::Contains(testing::HasSubstr("without sound"));
        // The declared Matcher type gives both branches of the choice a common type to convert to.
        EXPECT_THAT(lines, playsWithoutSound ? withoutSound : testing::Not(withoutSound)) << driver;
        EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("Cannot play")))) << driver;
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace pellow
