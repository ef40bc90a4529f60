#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/Driver.h"
#include "support/TempDir.h"

namespace pellow::test {

/// Plays the whole game through the driver. A step that cannot be done throws and so fails the test, and so does an
/// exception that escaped inside the game. While the game runs, its managers can be reached as usual.
class PlayTest : public ::testing::Test {
protected:
    ~PlayTest() override;

    /// Starts the game on the splash, after quitting the one that was running. Every player has a data folder of their
    /// own, and all share the cloud and the date. Ads are watched and closed, until `game().watchAds(false)`.
    Driver& start(const std::string& player = "player", std::vector<std::string> settings = {});
    /// Starts a player who has completed this many levels, and goes on to Home with nothing open over it.
    Driver& startOnHome(int levelsCompleted = 0, const std::string& player = "player",
                        std::vector<std::string> settings = {});
    /// Leaves whatever is on screen for this level of the campaign, and waits until its board takes touches.
    void openLevel(int levelNo);

    Driver& game() { return driver_.value(); }
    /// Waits until it can be tapped, and taps it.
    void tap(std::string_view what);
    /// Runs driver commands, one a line.
    void play(std::string_view commands);
    /// The texts in the window inside the frontmost node of this name, such as a coin counter or a button, in the
    /// order they are drawn.
    static std::vector<std::string> textsIn(std::string_view name);
    /// What a taller window does wrong to the screen in view: a gap between its parts wider by more than a margin than
    /// at 9:16, or a band over 120 units between its parts or at its foot beyond what the window adds to 9:16, which
    /// may gather over the foot's main action or at the foot.
    std::vector<std::string> tallWindowFaults();

    Path dataDir(const std::string& player = "player") const { return folder_ / player; }

    /// Where the clock starts; set it before the first `start`.
    DateTime now_{2026, 3, 2, 9};
    /// When set, every start has this seed, as separate runs of the driver with one `--seed` do.
    std::optional<std::uint64_t> seed_;

private:
    void stop();

    TempDir folder_;
    std::uint64_t starts_ = 0;
    std::optional<Driver> driver_;
};

}  // namespace pellow::test
