/*
 * Plays whole runs of the game through signing in and out with Facebook, Apple and Google, and
 * compares the player in the running game with the profile document in the cloud. A second device
 * is a further start under another name, such as "phone" and then "tablet": the cloud's accounts
 * carry over between them, the guest's progress does not. Failures come from settings changed in
 * the middle of a run, from leaving a wait, or from triggers put into the saved game. Many tests
 * look at the player again after a restart, because the running game and its saved data could
 * disagree.
 */
#include "platform/SignIn.h"

#include <limits>

#include "engine/scene/Engine.h"
#include "play/AccountFixture.h"
#include "services/AppManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Social.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;

// Without this setting Apple's sign-in button cannot be tapped, so each test that signs in with
// Apple passes it at the start.
constexpr auto OnAnIPhone = "device.android=false";

class SignInTest : public AccountFixture {
protected:
    // Needs the profile to be the screen in view, because the prompt and Google's button are read
    // from it. The id, name and levels come from the running game, so a caller that also cares
    // about the saved data restarts, opens the profile and calls this again.
    void expectStillTheGuest(const UserProfile& before) {
        EXPECT_EQ(player().userId, before.userId);
        EXPECT_EQ(player().firstName, before.firstName);
        EXPECT_EQ(player().normalGameLevelsCompleted, before.normalGameLevelsCompleted);
        EXPECT_TRUE(game().shows("Save your Progress"));
        EXPECT_TRUE(game().canTap(Google.signInButton));
    }
    // Starts where the tab bar can be tapped and ends on the finished level, not back on the
    // profile. The level is the one after those completed: with 6 completed it taps "Level 7", and
    // the count is 7 afterwards.
    void playNextLevel() {
        tap("tabHome");
        tap("onBtnFreePlayClick");
        game().untilScene("LevelsEnhancedScroller");
        tap("Level " + std::to_string(player().normalGameLevelsCompleted + 1));
        game().untilBoardReady();
        game().solve(0.04s);
        game().untilTappable("onBtnNextLevel");
    }
};

TEST_F(SignInTest, AFirstStartMakesAGuestAndItsCloudDocument) {
    start().awaitStartUp();
    // "NA" is the login type of a player without an account. Even such a guest has a cloud
    // document, found by their user id.
    EXPECT_EQ(player().loginType, "NA");
    EXPECT_EQ(cloudProfile(player().userId)["firstName"], player().firstName);
}

TEST_F(SignInTest, ProgressPlayedAfterSigningInIsFoundOnASecondDevice) {
    startOnProfile(6, "phone");
    // A copy, since player() shows the changed profile once the sign-in has paid its 100 coins.
    const UserProfile guest = player();
    EXPECT_FALSE(game().canTap(Apple.signInButton));
    signIn(Facebook, "Ada");
    EXPECT_EQ(player().coins, guest.coins + 100);
    EXPECT_TRUE(game().shows("Progress is Synced"));
    EXPECT_FALSE(globals().blockInterstitialAds);
    game().background(25h);
    playNextLevel();
    // Read from the cloud and not from player(), so that the tablet is compared with what was
    // really uploaded.
    const int coins = cloudProfile(guest.userId)["coins"];

    startOnProfile(2, "tablet");
    // beginSignIn leaves the provider's dialog open with the name in it, and Enter confirms it.
    // Doing the steps singly lets the test check the greeting for a returning account.
    beginSignIn(Facebook, "Ada");
    game().key("Enter");
    dismiss("Welcome back\nAda");
    EXPECT_EQ(player().userId, guest.userId);
    EXPECT_EQ(player().coins, coins);
    EXPECT_TRUE(game().shows(guest.userId));
    playNextLevel();
    // 6 at the start, one more played on the phone and one on the tablet.
    EXPECT_EQ(player().normalGameLevelsCompleted, 8);
}

TEST_F(SignInTest, SigningOutStartsOverAndSigningInBringsEverythingBack) {
    startOnProfile(6);
    signIn(Google, "Grace");
    game().complete(9);
    const std::string account = player().userId;

    tap(Google.signOutButton);
    dismiss("signed out from Google");
    // The sign-out makes a new guest with an id of their own and no levels; it does not strip the
    // login from the old profile.
    EXPECT_NE(player().userId, account);
    EXPECT_EQ(player().normalGameLevelsCompleted, 0);
    EXPECT_TRUE(game().shows(player().firstName));

    signIn(Google, "Grace");
    EXPECT_EQ(player().userId, account);
    play("back\nuntil text Level 10");
}

// The island that the account built up to goes with the account: the guest after it starts on the first island's
// first piece, and so does every later start.
TEST_F(SignInTest, TheGuestThatASignOutLeavesStartsOnTheFirstIsland) {
    startOnProfile(26);
    signIn(Google, "Grace");
    play("back\nuntil scene Home\nwait 1");
    // Stops the test if the account had no island progress, for then the 0% at the end would prove
    // nothing.
    ASSERT_TRUE(game().shows("83%"));
    openProfile();
    tap(Google.signOutButton);
    dismiss("signed out from Google");

    play("restart");
    game().awaitStartUp();
    play("load Home\nwait 1");
    EXPECT_EQ(player().normalGameLevelsCompleted, 0);
    EXPECT_TRUE(game().shows("0%"));
}

// The island goes with the levels that a sign-in brings, on Home at once and after a restart: a guest far ahead of the
// account starts again from the account's standing, and one behind it takes the account's.
TEST_F(SignInTest, ASignInBringsTheIslandStandingOfTheAccountsLevels) {
    // The guest's own levels must not show in the standing, which is the percentage on Home that
    // belongs to accountLevels.
    struct Row {
        const char* account;
        int accountLevels;
        int guestLevels;
        const char* standing;
    };
    // Ada's guest is ahead, 26 levels against 3, so 0% shows that the guest's island went. Grace's
    // is behind, 2 against 26, so 83% shows that the account's island came.
    const Row rows[] = {{"Ada", 3, 26, "0%"}, {"Grace", 26, 2, "83%"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.account);
        // The account is part of the device's name, so that neither row meets the saved game of
        // the other.
        startOnProfile(row.accountLevels, fmt::format("tablet-{}", row.account));
        signIn(Google, row.account);
        startOnProfile(row.guestLevels, fmt::format("phone-{}", row.account));
        signIn(Google, row.account);
        play("back\nuntil scene Home\nwait 1");
        EXPECT_TRUE(game().shows(row.standing));

        play("restart");
        game().awaitStartUp();
        play("load Home\nwait 1");
        EXPECT_EQ(player().normalGameLevelsCompleted, row.accountLevels);
        EXPECT_TRUE(game().shows(row.standing));
    }
}

TEST_F(SignInTest, AppleIsOfferedOnItsOwnPlatformAndOnlyExplainsSigningOut) {
    startOnProfile(6, "phone", {OnAnIPhone});
    signIn(Apple, "Tim");
    // Apple's button brings up instructions only, so the login type is still APPLE once they are
    // dismissed.
    tap(Apple.signOutButton);
    dismiss("Tap Stop Using");
    EXPECT_EQ(player().loginType, "APPLE");

    startOnProfile(0, "tablet", {OnAnIPhone});
    signIn(Apple, "Tim");
    EXPECT_EQ(player().normalGameLevelsCompleted, 6);
}

TEST_F(SignInTest, AFailureAtAnyStepOfASignInLeavesTheGuestAsTheyWere) {
    startOnProfile(6, "player", {OnAnIPhone});
    const UserProfile guest = player();
    for (const Provider& provider : {Facebook, Apple, Google}) {
        SCOPED_TRACE(provider.name);
        const bool social = provider.name == Facebook.name;
        // Facebook reports a cancelled dialog, a lost connection and a failing cloud with one
        // message of its own; the other two call each of them a connectivity issue.
        const auto failure = social ? "Facebook Login Failed" : "Connectivity Issue";

        // Offline before the tap, the attempt ends in a dialog that is closed through its own
        // button. The connection has to be back before beginSignIn below, which needs the
        // provider's dialog to open.
        game().set("online=false");
        tap(provider.signInButton);
        tap("onBtn1Click");
        expectProfileAtRest();
        game().set("online=true");

        beginSignIn(provider, "Ada");
        game().tap("cancelSignIn");
        dismiss(failure);

        // The setting changes while the provider's dialog is open, so the attempt has begun when
        // it fails. Both settings are put back afterwards, whichever was changed, so that the next
        // attempt starts from working services.
        for (const std::string setting : {"online=false", "cloud.fail=true"}) {
            beginSignIn(provider, "Ada");
            game().set(setting);
            game().key("Enter");
            dismiss(failure);
            play("set online=true\nset cloud.fail=false");
            expectStillTheGuest(guest);
        }
    }
}

// Whether the player backs out while the provider asks who they are or while the cloud is asked for their account,
// the answer that comes later is not applied, now or after a restart. Each answer takes 6 s.
TEST_F(SignInTest, ASignInWhoseWaitThePlayerLeftChangesNothingWhenItsAnswerComes) {
    struct Row {
        Provider provider;
        /// While the provider's dialog answers, and while the cloud looks the account up.
        Seconds providerAnswers, cloudAnswers;
    };
    // Facebook asks for the player's name before the cloud.
    const Row rows[] = {{Facebook, 1s, 14s}, {Apple, 1s, 8s}, {Google, 1s, 8s}};
    // Gives each provider an account with 6 levels. The tablet's guest has only 2, so an account
    // applied late would show in the level count as well as in the id.
    for (const Row& row : rows) {
        startOnProfile(6, std::string("phone") + row.provider.name, {OnAnIPhone});
        signIn(row.provider, "Ada");
    }
    startOnProfile(2, "tablet", {OnAnIPhone, "services.latency=6"});
    const UserProfile guest = player();
    for (const Row& row : rows) {
        // At 6 s an answer, leaving after 1 s falls into the provider's. The cloud's lookup runs
        // from 6 s to 12 s for Apple and Google, where 8 s falls, and from 12 s to 18 s for
        // Facebook, where 14 s falls.
        for (const Seconds leftAfter : {row.providerAnswers, row.cloudAnswers}) {
            SCOPED_TRACE(fmt::format("{} left after {} s", row.provider.name, leftAfter.count()));
            beginSignIn(row.provider, "Ada");
            game().key("Enter");
            game().wait(leftAfter);
            game().back();
            // Outlasts the answers still to come: Facebook left after 1 s could have its last one
            // at 18 s, and this wait ends at 21 s.
            game().wait(20s);
            expectProfileAtRest();
            expectStillTheGuest(guest);
        }
    }
    game().restart();
    game().awaitStartUp();
    // Asks the saved game itself, before any screen is opened.
    EXPECT_EQ(DatabaseManager::instance().GetUserProfile()->loginType, LoginTypes::Non);
    play("load Home\n wait 1.5");
    openProfile();
    expectStillTheGuest(guest);
}

TEST_F(SignInTest, ARestoredProfileIsBroughtIntoRangeAndOneThatCannotBeReadSaysSo) {
    // The limits of int, held in 64 bits like the larger numbers below. A value such as 1 << 40
    // fits the document but not the profile's int fields, and is expected back as Most.
    constexpr std::int64_t Most = std::numeric_limits<int>::max();
    constexpr std::int64_t Least = std::numeric_limits<int>::min();
    startOnProfile(6, "phone");
    signIn(Google, "Grace");
    const std::string account = player().userId;
    const Json saved = cloudProfile(account);

    // The values replace those in the saved document, and the numbers are what the player has
    // after signing in. A field that a row does not replace keeps its saved number, such as
    // remainingPauses in the first row.
    struct Row {
        Json values;
        int levels, coins, lives, hints, pauses;
    };
    const Row rows[] = {
        {{{"normalGameLevelsCompleted", -50}, {"coins", -1000}, {"lives", Most}, {"remainingHints", Least}},
         0,
         0,
         globals().userMaxLives,
         0,
         saved["remainingPauses"]},
        {{{"normalGameLevelsCompleted", 99'999},
          {"coins", std::int64_t{1} << 40},
          {"lives", -3},
          {"remainingPauses", -(std::int64_t{1} << 40)}},
         Constants::MaxNormalGameLevelNo,
         static_cast<int>(Most),
         0,
         saved["remainingHints"],
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.values.dump());
        // Each row starts from the untouched copy, so that the first row's values do not reach the
        // second.
        Json document = saved;
        document.update(row.values);
        cloud().write("UserProfile", account, document);
        startOnProfile(0, "tablet" + std::to_string(&row - rows));
        // Google brings the account's profile even when its levels are no more than the guest's.
        // The first row depends on this: its -50 reads as 0, which equals the guest's 0.
        signIn(Google, "Grace");
        EXPECT_EQ(player().userId, account);
        EXPECT_EQ(player().normalGameLevelsCompleted, row.levels);
        EXPECT_EQ(player().coins, row.coins);
        EXPECT_EQ(player().lives, row.lives);
        EXPECT_EQ(player().remainingHints, row.hints);
        EXPECT_EQ(player().remainingPauses, row.pauses);
    }
    // The last row left a player at the highest level count, and Home still has to name a level.
    play("back\nuntil text Level 4440");

    Json unreadable = saved;
    // Text in place of a number cannot be brought into range, so the whole profile is refused and
    // the guest stays.
    unreadable["coins"] = "a great many";
    cloud().write("UserProfile", account, unreadable);
    startOnProfile(3, "laptop");
    const UserProfile guest = player();
    beginSignIn(Google, "Grace");
    game().key("Enter");
    dismiss("cannot be read");
    EXPECT_FALSE(game().shows("Connectivity"));
    expectStillTheGuest(guest);
}

// Facebook and Apple keep the guest's profile unless the account has completed more levels. Levels refused as below 0
// count as none, which ties with a new guest: the guest keeps every value of their own under the account's id, neither
// the account's coins nor the values that reading brought into range, on this device and in the cloud, after a restart.
TEST_F(SignInTest, AnAccountWhoseRefusedLevelsTieWithTheGuestLeavesTheGuestsProfileWhole) {
    for (const Provider& provider : {Apple, Facebook}) {
        SCOPED_TRACE(provider.name);
        startOnProfile(6, std::string("phone") + provider.name, {OnAnIPhone});
        signIn(provider, "Ada");
        const std::string account = player().userId;
        Json document = cloudProfile(account);
        // 30 coins is a valid amount, so it would give away the account's own value. Hints of -7
        // and lives of -3 would show up as 0 if the values brought into range were taken.
        document.update({{"normalGameLevelsCompleted", -50}, {"coins", 30}, {"remainingHints", -7}, {"lives", -3}});
        cloud().write("UserProfile", account, document);

        startOnProfile(0, std::string("tablet") + provider.name, {OnAnIPhone});
        const UserProfile guest = player();
        signIn(provider, "Ada");
        game().restart();
        game().awaitStartUp();
        const UserProfilePtr stored = DatabaseManager::instance().GetUserProfile();
        const Json saved = cloudProfile(account);
        EXPECT_EQ(stored->userId, account);
        using Field = std::pair<const char*, int UserProfile::*>;
        // Pairs the document's key with the profile's member, so that one loop checks the saved
        // game and the cloud alike.
        for (const auto& [field, value] :
             {Field{"normalGameLevelsCompleted", &UserProfile::normalGameLevelsCompleted},
              Field{"coins", &UserProfile::coins}, Field{"remainingHints", &UserProfile::remainingHints},
              Field{"lives", &UserProfile::lives}}) {
            SCOPED_TRACE(field);
            EXPECT_EQ((*stored).*value, guest.*value);
            EXPECT_EQ(saved[field], guest.*value);
        }
    }
}

TEST_F(SignInTest, RunsWithTheSameSeedNeverHandOutAStoredIdAgain) {
    // With one seed both starts draw the same random numbers, so an id made in the second could
    // repeat the one that the account got in the first.
    seed_ = 7;
    startOnProfile(6);
    signIn(Google, "Grace");
    const std::string account = player().userId;

    // Carries on with the same device, still signed in with Google, which is why its sign-out
    // button can be tapped at once.
    startOnProfile(6);
    tap(Google.signOutButton);
    dismiss("signed out from Google");
    const std::string guest = player().userId;
    EXPECT_NE(guest, account);
    // The wait leaves the restarted game time to write to the cloud before the account's document
    // is looked at.
    play("restart\nwait 8");
    EXPECT_EQ(player().userId, guest);
    EXPECT_EQ(cloudProfile(account)["loginType"], "GOOGLE") << "The guest's document has taken the account's place";
}

TEST_F(SignInTest, ASignOutThatCannotReachTheCloudKeepsTheAccount) {
    for (const Provider& provider : {Facebook, Google}) {
        startOnProfile(6, provider.name);
        signIn(provider, "Ada");
        for (const std::string setting : {"online=false", "cloud.fail=true"}) {
            SCOPED_TRACE(provider.name + (" with " + setting));
            game().set(setting);
            if (provider.name == Facebook.name) {
                signOutOfFacebook();
            } else {
                tap(provider.signOutButton);
                dismiss("Connectivity Issue");
            }
            play("set online=true\nset cloud.fail=false");
            // A sign-out that went through would have left a new guest with 0 levels.
            EXPECT_EQ(player().normalGameLevelsCompleted, 6);
            EXPECT_TRUE(game().canTap(provider.signOutButton));
        }
    }
}

// A sign-in changes several tables of the saved game. One that the saved game refuses in part is told as the saved
// game's failure, not the connection's, and leaves the guest whole, now and after a restart: into a new account the
// profile is refused, into an account with progress of its own the reset of the daily rewards that comes after the
// account's profile.
TEST_F(SignInTest, ASignInThatTheSavedGameRefusesInPartLeavesTheGuestWholeAfterARestart) {
    // Puts Grace's account at 9 levels, ahead of the 6 of the guest who signs into it in the last
    // row.
    startOnProfile(9, "tablet");
    signIn(Google, "Grace");
    // The refusal is the middle of a CREATE TRIGGER statement: when it fires, on which table and
    // under what condition.
    struct Row {
        Provider provider;
        const char* account;
        const char* refusal;
    };
    // The condition on loginType lets a guest's profile still be saved and stops only one that
    // belongs to an account.
    const Row rows[] = {
        {Google, "Ada", "BEFORE INSERT ON UserProfile WHEN NEW.loginType <> 'NA'"},
        {Facebook, "Ada", "BEFORE INSERT ON UserProfile WHEN NEW.loginType <> 'NA'"},
        {Google, "Grace", "BEFORE DELETE ON DailyRewardDef"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{} {}", row.provider.name, row.account));
        startOnProfile(6, "phone");
        const UserProfile guest = player();
        // A second connection to the file that the running game uses. It is opened after the
        // start, and the trigger, being part of the database, also applies to what the game
        // writes.
        Connection dataFile{dataDir("phone") / Constants::DatabaseName, Connection::Access::ReadWrite};
        dataFile.executeScript(
            fmt::format("CREATE TRIGGER refuse {} BEGIN SELECT RAISE(ABORT, 'refused'); END", row.refusal));
        beginSignIn(row.provider, row.account);
        game().key("Enter");
        game().untilText("you were not signed in");
        EXPECT_FALSE(game().shows("Connectivity Issue"));
        dismiss("you were not signed in");
        expectStillTheGuest(guest);

        // The trigger is stored in the file and would outlive the restart, so it has to go before
        // the new run writes.
        dataFile.executeScript("DROP TRIGGER refuse");
        play("restart");
        game().awaitStartUp();
        openProfile();
        expectStillTheGuest(guest);
        EXPECT_EQ(player().loginType, "NA");
    }
}

TEST_F(SignInTest, ARetryThatFailsAtOnceShowsTheFailureAgain) {
    startOnHome(4);
    play("set online=false\nopen FBScreen\nuntil screen FBScreen\ntap onBtnLoginClick\nuntil screen ChoiceDialog");
    EXPECT_TRUE(globals().blockInterstitialAds);
    play("tap Retry\nwait 1");
    // Exactly one dialog over the screen: the retry neither closes it for good nor stacks a second
    // one.
    EXPECT_THAT(game().screens(), ElementsAre("FBScreen", "ChoiceDialog"));

    play("set online=true\ntap Retry\nuntil tappable cancelSignIn\ntype Ada\nkey Enter\nuntil text You earned 100");
    play("wait 0.6\ntap OK\nwait 0.5");
    EXPECT_THAT(game().screens(), ElementsAre());
}

TEST_F(SignInTest, TheLoaderCountsWholePercentsAndOnlyWithTheFocus) {
    startOnHome(4);
    globals().fbLoginProgressPercentage = 20;
    // 7% lies below the target of 20, so a loader that counted on without the focus would show
    // another number a second later.
    play("open FbLoader\nuntil text 7%");
    engine().setFocused(false);
    game().wait(1s);
    EXPECT_TRUE(game().shows("7%"));
    engine().setFocused(true);
    globals().fbLoginProgressPercentage = 100;
    play("until text Finalising data...\nwait 1");
    EXPECT_TRUE(game().shows("91%"));
}

// A sign-out given up before it began, or while the cloud takes the profile, is called off with either provider: the
// account stays, and the profile says so, now and after a restart. Facebook's request leaves after 1 s and Google's
// after 0.4 s, and the cloud answers 0.5 s later.
TEST_F(SignInTest, GivingUpOnASignOutsLoaderKeepsTheAccountAndTheProfileSaysSo) {
    // The two times are text because they go straight into the script's wait command.
    struct Row {
        Provider provider;
        const char* loginType;
        const char* beforeItsRequest;
        const char* whileTheCloudSaves;
    };
    for (const Row& row :
         {Row{Facebook, LoginTypes::Facebook, "0.6", "1.2"}, Row{Google, LoginTypes::Google, "0.2", "0.7"}}) {
        startOnProfile(6, row.provider.name, {"services.latency=0.5"});
        signIn(row.provider, "Ada");
        // Facebook's 0.6 s comes before its request at 1 s, and 1.2 s falls between that and the
        // answer at 1.5 s. Google's 0.2 s comes before 0.4 s, and 0.7 s falls between 0.4 s and
        // 0.9 s.
        for (const auto leftAfter : {row.beforeItsRequest, row.whileTheCloudSaves}) {
            SCOPED_TRACE(fmt::format("{} left after {} s", row.provider.name, leftAfter));
            tap(row.provider.signOutButton);
            // The 5 s after going back let a late answer arrive, so that one wrongly applied would
            // show below.
            play(fmt::format("wait {}\nback\nwait 5", leftAfter));
            expectProfileAtRest();
            EXPECT_EQ(player().loginType, row.loginType);
            EXPECT_TRUE(game().shows("Progress is Synced"));
        }
        play("restart\nload Home\nwait 1.5");
        openProfile();
        EXPECT_EQ(player().loginType, row.loginType);
        EXPECT_TRUE(game().canTap(row.provider.signOutButton));
    }
}

// The gifts that waited for an account are not those of whoever signs in after it has signed out.
TEST_F(SignInTest, SigningOutTakesTheGiftsWaitingOffTheInboxBadge) {
    // Reads the texts on the inbox tab and goes back to the profile, where the next sign-out has
    // to start. A count of 3 gives "Inbox" and "3"; with nothing waiting there is no second text.
    const auto inboxBadge = [this] {
        pushScreen(ScreenType::GiftsManager, GiftData{});
        game().wait(0.5s);
        const std::vector<std::string> texts = textsIn("onBtnTabInboxGiftsClick");
        play("back\nwait 0.5");
        expectProfileAtRest();
        return texts;
    };
    startOnProfile(4);
    signIn(Facebook, "Ada");
    globals().GiftInboxCount = 3;
    EXPECT_THAT(inboxBadge(), ElementsAre("Inbox", "3"));

    signOutOfFacebook();
    signIn(Facebook, "Bo");
    EXPECT_THAT(inboxBadge(), ElementsAre("Inbox"));
}

TEST_F(SignInTest, ASignInCutShortByQuittingCanBeFinishedButNotSignedOutOf) {
    startOnProfile(6, "player", {"services.latency=0.5"});
    beginSignIn(Facebook, "Ada");
    game().key("Enter");
    // Quits as soon as Facebook knows the player, while the cloud, at 0.5 s an answer, has not yet
    // completed the sign-in.
    game().until([] { return platform::facebook().isLoggedIn(); }, "the login");

    startOnProfile(6);
    // Facebook's login alone does not make an account: the profile is still a guest's, so it
    // offers signing in and not out.
    EXPECT_FALSE(game().canTap(Facebook.signOutButton));
    tap(Facebook.signInButton);
    // "Welcome" and not "Welcome back", since the attempt cut short had created no account.
    dismiss("Welcome\nAda");
}

TEST_F(SignInTest, SigningOutDuringALevelLeadsHomeRatherThanBackToTheOldAccountsBoard) {
    startOnProfile(6);
    signIn(Google, "Grace");
    openLevel(7);
    // Opens the profile from a paused level, so that the old account's board lies beneath it when
    // the sign-out happens.
    play("open PauseScreen\nuntil screen PauseScreen\ntap onBtnProfileClick\nuntil screen Profile");
    tap(Google.signOutButton);
    play("until text signed out from Google\nwait 0.6\nback\nwait 0.3\ntap OnBtnBack\nuntil scene Home");
    EXPECT_EQ(player().normalGameLevelsCompleted, 0);
}

}  // namespace
}  // namespace pellow::test
