// Random play from several starting points, while the services come and go. PELLOW_SOAK multiplies the seeds.
#include <fmt/format.h>

#include <iostream>
#include <set>

#include "base/Strings.h"
#include "drive/Monkey.h"
#include "engine/draw/Graphics.h"
#include "model/Globals.h"
#include "play/PlayTest.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "support/Soak.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {
namespace {

constexpr int Actions = 500;
// Tested before the count goes up, so the troubles change at actions 0, 35, 70 and on to 490,
// fifteen times in 500.
constexpr int ActionsBetweenTroubles = 35;
// Tested after the count has gone up, so the way out is sought at 50, 100 and on to 500, ten
// times.
constexpr int ActionsBetweenWaysOut = 50;

/// A setting's value when all is well, and when it is not.
struct Trouble {
    const char* key;
    const char* well;
    const char* unwell;
};

constexpr Trouble Troubles[] = {
    {"online", "true", "false"},     {"services.latency", "0.05", "4"}, {"cloud.fail", "false", "true"},
    {"ads.fill", "true", "false"},   {"ads.fail", "false", "true"},     {"signIn.fail", "false", "true"},
    {"share.fail", "false", "true"}, {"review.fail", "false", "true"},  {"cloud.available", "true", "false"},
};

constexpr const char* Variants[] = {"ui.bannerHome=true",      "ui.olderLevelCompletion=true", "ui.olderPrompt=true",
                                    "ui.olderSettings=true",   "ui.olderDailyReward=true",     "device.android=false",
                                    "push.askPermission=true", "location.country=Germany"};

/// What a player must never lose.
struct Progress {
    std::string userId;
    std::string loginType;
    int levels = 0;

    bool isGuest() const { return loginType == LoginTypes::Non; }
};

// The parameter pairs a starting point with an index. One test may go through several players: the
// action count, the places and the random stream run on across them, while `progress_` is emptied
// for each, since one player's levels say nothing about the next one's.
class MonkeyTest : public PlayTest, public ::testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    static const std::string& startingPoint() { return std::get<0>(GetParam()); }
    // Fresh with index 0 gives 1000 * 0 + 'F' = 70, and Late with index 1 gives 1076. Starting
    // points need different first letters, or two of them would share a random stream.
    static std::uint64_t seed() { return 1000 * std::get<1>(GetParam()) + startingPoint().front(); }

    void startPlayer(const std::string& player) {
        progress_ = {};
        now_ = now_.addDays(random_.range(0, 400));
        std::vector<std::string> settings;
        std::ranges::copy_if(Variants, std::back_inserter(settings), [&](auto) { return random_.chance(0.2); });
        if (startingPoint() == "Fresh") {
            start(player, settings);
        } else if (startingPoint() == "Racing") {
            settings.emplace_back("ui.bannerHome=false");  // That Home has no way into the race.
            start(player).awaitStartUp();
            // Set in the running game, between two starts of the same player; the second start
            // then brings that player Home with the levels the race run needs.
            globals().setColorRaceABTest(1);
            startOnHome(random_.range(25, 400), player, settings);
            play("until tappable OpenEventScreen\ntap OpenEventScreen\nuntil tappable OnStartClick\ntap OnStartClick");
            tap("OnAvatarContinueClick");
            tap("OnPlayClick");
        } else if (startingPoint() == "Late") {
            startOnHome(Constants::MaxNormalGameLevelNo - random_.range(0, 4), player, settings);
            DatabaseManager::instance().GiveReward(2000, 0);
        } else {
            settings.insert(settings.end(), {"developmentEnvironment=true", "ui.bannerHome=false"});
            startOnHome(random_.range(0, 100), player, settings);
            openDeveloperPanel();
        }
    }

    /// Taps it, once the back key has cleared away whatever greets a first visit.
    void reach(std::string_view button) {
        game().wait(1s);
        if (!game().canTap(button)) {
            play("back\nwait 1");
        }
        // Tapped even if the button is still out of reach. On an excursion, a DriverError from
        // here is caught in playWhileTheAccountLasts and merely ends the trip.
        game().tap(button);
    }

    /// From Home to one of the places that lie too many right taps away for chance.
    void goOnExcursion() {
        // Signing in and the tournament have two numbers each, so they come up twice as often as
        // the designer or the stage end. Numbers above 6, and 6 itself unless the start was
        // Developer, match no branch and lead nowhere.
        const int choice = random_.range(0, 8);
        if (choice < 2) {
            reach("tabProfile");
            reach(choice == 0 ? "onBtnFbLoginClick" : "onBtnGoogleSignInClick");
            play("wait 1\ntype Ada\nkey Enter");
        } else if (choice < 4) {
            reach("onBtnTournamentClick");
            reach("onBtnPlayClick");
            game().wait(1s);
            DatabaseManager::instance().dbConn().execute("UPDATE TournamentLevel SET isLocked = ?", {Status::NO});
            game().untilScene("Levels");
            // Loaded once more so that the scene is built from the unlocked rows, whatever its
            // first load had read.
            game().load("Levels");
            reach(fmt::format("Level {}", random_.range(1, 4)));
        } else if (choice == 4) {
            reach("onBtnDesignerClick");
            reach("onBtnDesignLevelClick");
            reach("onBtnOkClick");
            play("wait 1\nstroke 0 4\nstroke 5 9\nstroke 10 14\nstroke 15 19\nstroke 20 24");
            reach("onBtnDropMenuClick");
            reach("Save");
        } else if (choice == 5) {
            // Rounds up to the end of the stage being played. With 20 levels to a stage, 37
            // completed gives (1 + 1) * 20 = 40, and exactly 40 gives 60. The cap below matters in
            // the last stage.
            const int stageEnd = (progress_.levels / Constants::LevelsPerStage + 1) * Constants::LevelsPerStage;
            game().level(std::min(stageEnd, Constants::MaxNormalGameLevelNo));
            game().solve(Driver::FrameTime);
        } else if (choice == 6 && startingPoint() == "Developer") {
            openDeveloperPanel();
        }
    }

    // startPlayer calls this too, outside any try block, so there a step that throws fails the
    // test instead of being passed over.
    void openDeveloperPanel() {
        reach("tabProfile");
        play("wait 1\nscroll onBtnDevPanel\ntap onBtnDevPanel\nwait 0.5\nscroll onBtnDevRaceControls");
        game().tap(random_.chance(0.5) ? "onBtnDevMenu" : "onBtnDevRaceControls");
    }

    // Sets every trouble each time, so an old one lasts only if it is drawn again. Outside a calm
    // spell each is unwell with a chance of 0.3, which makes 0.6 * 0.3 = 0.18 overall.
    void changeTroubles() {
        const bool isCalm = random_.chance(0.4);
        for (const Trouble& trouble : Troubles) {
            game().set(
                fmt::format("{}={}", trouble.key, isCalm || random_.chance(0.7) ? trouble.well : trouble.unwell));
        }
        game().watchAds(random_.chance(0.7));
    }

    void checkPlayer(const std::string& place) {
        // Without a profile there is nothing to compare. `progress_` then keeps its last values,
        // and the next check that finds a profile compares with those.
        const auto stored = globals().userProfile ? DatabaseManager::instance().GetUserProfile() : nullptr;
        if (!stored) {
            return;
        }
        ASSERT_GE(stored->coins, 0);
        ASSERT_GE(globals().userProfile->coins, 0);

        // Stores the new progress and hands back the old in one step. For a new player the old one
        // is empty, with 0 levels.
        const Progress before =
            std::exchange(progress_, {stored->userId, stored->loginType, stored->normalGameLevelsCompleted});
        const bool isOtherAccount = progress_.userId != before.userId;
        const bool hasSignedOut = isOtherAccount && !before.isGuest();
        // A Google account found in the cloud replaces the guest's progress, even when it has less.
        const bool hasTakenGoogleAccount = isOtherAccount && progress_.loginType == LoginTypes::Google;
        // A guest with 30 levels may drop to 12 by taking over a Google account, but not by any
        // other change of account. A player who was signed in may change to any account. `place`
        // was read before the action, so it tells where the action began.
        if (!hasSignedOut && !hasTakenGoogleAccount && !place.starts_with("Dev")) {
            ASSERT_GE(progress_.levels, before.levels);
        }
    }

    /// Deleting the account ends the game for good.
    void playWhileTheAccountLasts() {
        // Seeded from the test's own stream, so that the monkey's choices follow from the test's
        // seed as well.
        Monkey monkey(game(), random_.next());
        while (actions_ < Actions && !ScreensManager::isGameBlocked()) {
            const std::string place = monkey.place();
            places_.insert(game().scene());
            std::ranges::copy(game().screens(), std::inserter(places_, places_.end()));
            SCOPED_TRACE(fmt::format("Action {}, on {}", actions_, place));
            if (actions_++ % ActionsBetweenTroubles == 0) {
                changeTroubles();
            }
            // One action at a time, so that the checks below and the trace above point to the very
            // action that broke something.
            monkey.play(1);
            Graphics::instance().buildFrame();
            if (actions_ % ActionsBetweenWaysOut == 0) {
                ASSERT_TRUE(monkey.findWayOut())
                    << "Stuck in " << game().scene() << ": " << join(game().screens(), ", ");
                // Comes after the way out has been found, because an excursion's taps start from
                // Home.
                try {
                    goOnExcursion();
                } catch (const DriverError&) {
                    // The way is shut just now, and the monkey plays on from where it ended.
                }
                monkey.play(0);
            }
            ASSERT_EQ(game().errors(), 0);
            // A failed ASSERT leaves only the function it stands in. This wrapper, and the one in
            // the test body, pass the stop on; without them the loops would play on after a
            // failure.
            ASSERT_NO_FATAL_FAILURE(checkPlayer(place));
        }
    }

    int actions_ = 0;
    std::set<std::string> places_;
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture.
    Random random_{seed()};
    Progress progress_;
};

TEST_P(MonkeyTest, NothingBreaksAndThereIsAlwaysAWayOut) {
    // Another round is needed only when a player's game was blocked before the actions ran out.
    // The count so far goes into the new name, such as "player212" after "player0".
    while (actions_ < Actions) {
        startPlayer("player" + std::to_string(actions_));
        ASSERT_NO_FATAL_FAILURE(playWhileTheAccountLasts());
    }
    std::cout << fmt::format("{} actions, on {}\n", actions_, fmt::join(places_, " "));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest,
                         ::testing::Combine(::testing::Values("Fresh", "Racing", "Late", "Developer"),
                                            ::testing::Range(0, soak(1))),
                         [](const auto& test) {
                             // Gives names such as "Fresh0". GoogleTest accepts only letters,
                             // digits and underscores here, so a starting point's name must not
                             // contain a space or a dash.
                             return std::get<0>(test.param) + std::to_string(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace pellow::test
