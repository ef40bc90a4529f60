// The campaign, played by touch alone. With PELLOW_SOAK=100 a new player plays all of it.
#include <fmt/format.h>

#include <iostream>
#include <map>

#include "base/Strings.h"
#include "model/Globals.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalPlatform.h"
#include "play/PlayTest.h"
#include "store/DatabaseManager.h"
#include "support/Soak.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {
namespace {

constexpr int LastLevel = Constants::MaxNormalGameLevelNo;
constexpr int CoinsALevel = 5;

// Goes through the campaign as a player does: reach a board, solve it, leave it, and compare the
// store before and after. Both ways between boards are goOnUntil, which keeps tapping whatever is
// open until its condition holds.
class CampaignTest : public PlayTest {
protected:
    static int storedCoins() { return DatabaseManager::instance().GetUserProfile()->coins; }

    /// Plays on from the board of the first of these levels, and checks what was stored of each.
    void playLevels(int first, int last) {
        // The assertions only leave this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        for (int level = first; level <= last; ++level) {
            SCOPED_TRACE(fmt::format("Level {}", level));
            // Set before reachBoard, which may have to tap this level's button in the level list.
            level_ = level;
            reachBoard();
            ASSERT_EQ(globals().currentGameState->levelNo, level);
            const int coinsBefore = storedCoins();
            game().solve(0.1s);  // Any faster, and a stage would be too quick to count as cleared.
            leaveBoard();
            // A lower bound, since stages and other rewards may pay on the way: from 100 coins,
            // 105 or more will do.
            ASSERT_GE(storedCoins(), coinsBefore + CoinsALevel);
            ASSERT_EQ(game().errors(), 0);
        }
    }

    void expectStoredAfterRestart(int first, int last) {
        const int coins = storedCoins();
        game().restart();
        game().awaitStartUp();
        DatabaseManager& database = DatabaseManager::instance();
        EXPECT_EQ(storedCoins(), coins);
        // Holds only if `last` is the highest level the player has completed.
        EXPECT_EQ(database.GetUserProfile()->normalGameLevelsCompleted, last);
        for (int level = first; level <= last; ++level) {
            const GameLevel row = database.GetLevelByNo(level).value();
            ASSERT_EQ(row.status, GameLevelStatus::COMPLETED) << level;
            // A level whose number is a multiple of LevelsPerStage ends its stage, which must then
            // be stored as completed too.
            if (level % Constants::LevelsPerStage == 0) {
                ASSERT_EQ(database.GetCurrentStage(row.id).value().isCompleted, Status::YES) << level;
            }
        }
    }

    /// By way of Home, where a race's result may have led, or past whatever opens over a new board.
    void reachBoard() {
        goOnUntil([this] { return game().scene() == "Game" && game().screens().empty(); }, "the next board");
        game().untilBoardReady();
    }

    void leaveBoard() {
        // The next scene may be called "Game" as well, so its name proves nothing. The weak
        // pointer goes null once this scene's manager is destroyed.
        const Weak<ScreensManager> scene = ScreensManager::instance();
        goOnUntil([&] { return !scene; }, "the way on from a solved board");
    }

    /// Takes every reward and island piece, sits through the ads and declines the prompts.
    void goOnUntil(const std::function<bool()>& arrived, std::string_view what) {
        // Looks before it taps, so that a screen is counted even if this step closes it, and taps
        // nothing once it has arrived.
        const auto step = [&] {
            noteSights();
            if (!arrived()) {
                tapOnward();
                game().wait(0.15s);
            }
            return arrived();
        };
        for (int steps = 0; !step(); ++steps) {
            // Some 400 waits of 0.15 s make about a minute of game time; a player stuck that long
            // gets an error that names the open screens.
            if (steps == 400) {
                throw DriverError(fmt::format("Did not find {}; the scene is {} and the screens are [{}]", what,
                                              game().scene(), join(game().screens(), ", ")));
            }
        }
    }

    void tapOnward() {
        const auto open = game().screens();
        // The last screen is the topmost, the one that takes the taps; an empty name means that
        // none is open.
        const std::string top = open.empty() ? "" : open.back();
        if (contains(top, "Completion") || top.starts_with("Meta")) {
            // Tried in this order, and only the first that can be tapped is used, one tap a step.
            tapAny({"onBtnNextLevel", "OnBtnClaim", "OnNextUnlockBtnClick", "OnNextBtnClick"});
        } else if (!top.empty()) {
            // Any other screen is a prompt, and the back key declines it.
            game().back();
        } else if (game().scene() == "Home") {
            tapAny({"onBtnFreePlayClick"});
        } else if (game().scene().starts_with("Levels")) {
            // The temporary string lives until tapAny returns, so the pointer into it stays valid.
            tapAny({fmt::format("Level {}", level_).c_str()});
        }
    }

    void tapAny(std::initializer_list<const char*> buttons) {
        // When none can be tapped yet, as during an animation, nothing happens and the next step
        // tries again.
        const auto* button = std::ranges::find_if(buttons, [this](const char* name) { return game().canTap(name); });
        if (button != buttons.end()) {
            game().tap(*button);
        }
    }

    void noteSights() {
        std::vector<std::string> sights = game().screens();
        // An ad is not among the screens, so it is added by hand.
        if (platform::LocalPlatform::instance().localAds().openAd()) {
            sights.emplace_back("Ad");
        }
        for (const std::string& sight : sights) {
            // Counts openings, not looks: a screen found in three steps running adds 1, then 0 and
            // 0. One that closes and opens again between two looks counts once.
            timesSeen_[sight] += std::ranges::count(lastSights_, sight) == 0;
        }
        lastSights_ = std::move(sights);
    }

    std::map<std::string, int> timesSeen_;

private:
    int level_ = 0;
    std::vector<std::string> lastSights_;
};

TEST_F(CampaignTest, ANewPlayerPlaysOnPastEveryPromptAdAndIsland) {
    const int last = std::min(soak(45), LastLevel);
    const DateTime began = now_;
    start().untilScene("Game");
    ASSERT_NO_FATAL_FAILURE(playLevels(1, last));
    expectStoredAfterRestart(1, last);

    EXPECT_EQ(timesSeen_["NormalLevelCompletionScreen"], last);
    // Whole division, so a stage that was only begun does not count.
    EXPECT_EQ(timesSeen_["StageCompletion"], last / Constants::LevelsPerStage);
    EXPECT_GT(timesSeen_["MetaVerseManager"], 0);
    EXPECT_GT(timesSeen_["Ad"], 0);
    std::cout << fmt::format("{} levels in {:.1f} hours of play, {} coins\n", last,
                             Seconds(game().clock().trueUtcNow() - began) / 1h, storedCoins());
    for (const auto& [sight, times] : timesSeen_) {
        std::cout << fmt::format("{:6} {}\n", times, sight);
    }
}

TEST_F(CampaignTest, TheBrowsersLimitAndTheOldLastLevelAreNoObstacle) {
    for (const int boundary : {300, 2400}) {
        // The number serves as the player's name, which gives each boundary a player of its own.
        startOnHome(boundary - 1, std::to_string(boundary));
        ASSERT_NO_FATAL_FAILURE(playLevels(boundary, boundary + 1));
        expectStoredAfterRestart(boundary, boundary + 1);
    }
}

TEST_F(CampaignTest, TheLastLevelLeadsToTheBrowserAndCanBePlayedAgain) {
    // Leaves exactly two levels to play, the last one included.
    startOnHome(LastLevel - 2);
    ASSERT_NO_FATAL_FAILURE(playLevels(LastLevel - 1, LastLevel));
    game().untilScene("Levels");
    EXPECT_EQ(timesSeen_["StageCompletion"], 1);
    expectStoredAfterRestart(LastLevel - 1, LastLevel);

    // After the restart the way leads from Home through the level list. playLevels checks the
    // coins again, so a replay has to pay at least 5 too.
    ASSERT_NO_FATAL_FAILURE(playLevels(LastLevel, LastLevel));
}

}  // namespace
}  // namespace pellow::test
