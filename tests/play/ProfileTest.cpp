/*
 * Plays the profile screen and what opens from it: names and avatars, restore grants, privacy
 * choices and developer mode. The tests act through taps and commands, then compare the screen
 * with the player in memory, the stored profile and the cloud document, since a change can reach
 * one of these and miss another. Switches for the network and the cloud are flipped in the middle
 * of a test to show which copy keeps a change. Grants and other players are written straight into
 * the cloud, and must be there before the screen that reads them opens.
 */
#include "platform/Prefs.h"
#include "platform/local/LocalSharing.h"
#include "play/AccountFixture.h"
#include "services/AppManager.h"
#include "store/DatabaseManager.h"
#include "ui/profile/DeveloperPanel.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/records/Account.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class ProfileTest : public AccountFixture {
protected:
    // Waits a fixed second rather than for a screen, because one test opens a profile while the
    // cloud fails and gets a dialog instead.
    void openOtherPlayer(const std::string& userId) {
        pushScreen(ScreenType::Profile, ProfileData{.userId = userId});
        game().wait(1s);
    }
    void openPrivacy() { play("scroll onBtnPrivacy\ntap onBtnPrivacy\nuntil screen PublicPolicy"); }
    // The row is awaited, but Confirm is tapped 0.6 seconds later without waiting for it, so a
    // dialog that is slower to take touches fails the test.
    void confirm(std::string_view row) {
        tap(row);
        play("wait 0.6\ntap Confirm");
    }
    // Needs a title on which one more tap opens the dialog. It also checks that the typed code
    // cannot be read on the screen before Enter sends it.
    void tryAccessCode(const std::string& code) {
        play("tap onBtnEnableDevMode\nuntil screen InputDialogSmall\nwait 0.6");
        retype(code);
        EXPECT_FALSE(game().shows(code));
        play("key Enter\nwait 0.3");
    }
    // Taps through the driver directly, without the wait in the fixture's own tap, so that the
    // taps follow one another closely.
    void tapTitle(int times) {
        for (int i = 0; i < times; ++i) {
            game().tap("onBtnEnableDevMode");
        }
    }
    // Writes under the id of whoever is playing now, so the order of this call and a sign-in
    // decides whose grant it is.
    static void grant(const UserDataRestoreDef& record) {
        cloud().write("UserDataRestore", player().userId, toJson(record));
    }
    // Needs the profile to be open, since the screen that is looked up is dereferenced at once.
    static Node& profileNode() { return ScreensManager::instance().screen(ScreenType::Profile)->node(); }
    static bool showsDeveloperPanel() { return profileNode().getInChildren<DeveloperPanel>()->node().active(); }
    static platform::LocalSharing& sharing() { return platform::LocalPlatform::instance().localSharing(); }
};

TEST_F(ProfileTest, AGuestChoosesANameAndAnAvatarWithoutTheCloud) {
    startOnProfile(4);
    EXPECT_FALSE(game().canTap("OnBtnBack"));
    // From here on the whole edit, with its refusals and its restart, has to work offline.
    game().set("online=false");
    // An avatar that none of the taps here choose, so a cancel that kept avatar3 would be noticed.
    globals().userProfile->avatar = "99";
    play("tap onPlayerNameClick\nwait 0.6\ntap avatar3\ntap onBtnCancelClick");
    expectProfileAtRest();
    EXPECT_EQ(player().avatar, "99");

    play("tap onPlayerNameClick\nwait 0.6");
    // Spaces do not count toward the least length: "a b" has three characters but two letters and
    // is refused, while "A d a" below has three letters and passes. The alphabet's 26 letters are
    // one over the limit of 25.
    for (const auto& [name, error] : {std::pair{"a b", "at least 3"},
                                      {"abcdefghijklmnopqrstuvwxyz", "more than 25"},
                                      {"Enter Name", "This value is invalid"}}) {
        retype(name);
        game().key("Enter");
        EXPECT_TRUE(game().shows(error)) << name;
    }
    retype("A d a");
    game().key("Enter");
    expectProfileAtRest();
    // Saving a name without choosing a picture replaces the unknown avatar "99" with "0".
    EXPECT_EQ(player().avatar, "0");

    // The restart makes the checks below read what was stored, not what the screen left in memory.
    play("tap onPlayerNameClick\nwait 0.6\ntap avatar5\ntap onBtnOkClick\nrestart");
    game().awaitStartUp();
    EXPECT_EQ(player().firstName, "A d a");
    EXPECT_EQ(player().avatar, "5");
}

// A right-to-left override makes "Ada\u202Egnp.exe" read as "Adaexe.png".
TEST_F(ProfileTest, ANameKeepsNoControlThatReordersItWhenTypedOrWhenReadFromAnothersDocument) {
    startOnProfile(4);
    play("tap onPlayerNameClick\nwait 0.6");
    // The override U+202E and the mark U+200F are dropped and the rest keeps its order, so "Ada",
    // "gnp" and ".exe" join to "Adagnp.exe".
    retype("Ada\u202Egnp\u200F.exe");
    game().key("Enter");
    expectProfileAtRest();
    EXPECT_EQ(player().firstName, "Adagnp.exe");
    EXPECT_EQ(DatabaseManager::instance().GetUserProfile()->firstName, "Adagnp.exe");
    game().load("Home");
    game().wait(1s);

    // Written straight to the cloud, this name never passed the input field, so the controls have
    // to be removed when the document is read.
    cloud().write("UserProfile", "other",
                  {{"userId", "other"}, {"firstName", "\u2066Eve\u2069\u202Dlyn\u200E\u202A\u202B\u202C\u2067\u2068"}});
    openOtherPlayer("other");
    EXPECT_TRUE(game().shows("Evelyn"));
}

TEST_F(ProfileTest, ASignedInPlayersNewNameReachesTheCloudBySigningOut) {
    startOnProfile(4);
    signIn(Facebook, "Ada");
    // Kept now, because the cloud document is looked up after the sign-out, when the current
    // player may have another id.
    const std::string account = player().userId;
    // The cloud fails during the rename, so the new name can be shown from the local copy alone.
    // The sign-out below then has to deliver it.
    play("set cloud.fail=true\ntap onPlayerNameClick\nuntil text NickName\nwait 0.6");
    retype("Countess");
    game().key("Enter");
    expectProfileAtRest();
    EXPECT_TRUE(game().shows("Countess"));

    game().set("cloud.fail=false");
    signOutOfFacebook();
    EXPECT_EQ(cloudProfile(account)["firstName"], "Countess");
    EXPECT_TRUE(game().shows("Save your Progress"));
}

TEST_F(ProfileTest, TheUserIdCanBeCopiedAndShared) {
    startOnProfile(4);
    play("tap onBtnUserIdClick\nuntil text Copied to clipboard\ntap onBtnAboutClick");
    dismiss("Please keep this User ID");
    EXPECT_EQ(sharing().clipboard(), player().userId);
    game().tap("onBtnShareProfileUserId");
    // The shared text carries both the name and the id, while the clipboard above holds the id
    // alone.
    EXPECT_EQ(sharing().sharedItems().at(0).text, "Name: " + player().firstName + ", UserId: " + player().userId);
}

TEST_F(ProfileTest, TheStatisticsLeadToTheRewardsAndBack) {
    startOnProfile(4);
    play("tap onBtnDailyReward\nuntil screen DailyRewardManager\nback");
    expectProfileAtRest();
    play("tap onBtnAchievements\nwait 3.2");
    EXPECT_THAT(game().screens(), ElementsAre("Profile", "AchievementsScreen"));
    // The second visit is left after 0.6 seconds instead of 3.2, so the way back is tried early as
    // well as late.
    play("back\nwait 0.5\ntap onBtnAchievements\nwait 0.6\nback\nwait 1");
    expectProfileAtRest();
}

TEST_F(ProfileTest, AnotherPlayerIsOnlyShownEvenWithADamagedSocialId) {
    startOnHome(4);
    cloud().write("UserProfile", "rival",
                  {{"userId", "rival"},
                   {"firstName", "Rival"},
                   {"facebookId", "not a cipher text=="},
                   {"skillLevel", 30},
                   {"normalGameLevelsCompleted", 777}});
    openOtherPlayer("rival");
    EXPECT_THAT(game().screens(), ElementsAre("Profile"));
    for (const auto* text : {"Rival", "777", "Trainee"}) {
        EXPECT_TRUE(game().shows(text)) << text;
    }
    for (const auto* button : {"onPlayerNameClick", Facebook.signInButton, "onBtnAchievements"}) {
        EXPECT_FALSE(game().canTap(button)) << button;
    }

    // The same player is opened again with the cloud failing. The dialog's OK must leave Home with
    // nothing open, not an empty profile.
    play("tap OnBtnBack\nwait 0.5\nset cloud.fail=true");
    openOtherPlayer("rival");
    play("tap OK\nwait 0.5");
    EXPECT_THAT(game().screens(), ElementsAre());
}

// ---- Restore grants

TEST_F(ProfileTest, AGrantIsPaidOnceAndOnlyToItsOwnAccount) {
    startOnProfile(4);
    // Written under the guest's id before any sign-in. Grace is offered it later, so her account
    // goes on with that id.
    grant({.coins = 500, .normalLevelsPlayed = 60});
    reopenProfile();
    EXPECT_FALSE(game().canTap("OnBtnGiftClick")) << "A guest is offered nothing";
    signIn(Google, "Grace");
    reopenProfile();
    game().untilTappable("OnBtnGiftClick");

    tap(Google.signOutButton);
    dismiss("signed out");
    signIn(Google, "Someone else");
    reopenProfile();
    EXPECT_FALSE(game().canTap("OnBtnGiftClick"));

    tap(Google.signOutButton);
    dismiss("signed out");
    signIn(Google, "Grace");
    reopenProfile();
    // Counted after Grace has returned, so the sum below does not mix in the other account's
    // balance.
    const int coins = player().coins;
    tap("OnBtnGiftClick");
    // The gift is opened twice. Leaving it with back must not use it up, and the second opening
    // pays.
    play("wait 0.6\nback\ntap OnBtnGiftClick\nuntil text You have been rewarded with 500 coins.\nwait 0.6\ntap OK");
    // 60 levels are granted as completed, so the next one to play is 61.
    play("until text Level 61\nwait 1.5");
    EXPECT_EQ(player().coins, coins + 500);
    // The cloud record is marked as used with -100 in place of the 500 coins, which keeps it from
    // being paid again.
    EXPECT_EQ((*cloud().read("UserDataRestore", player().userId).data)["coins"], -100);
}

TEST_F(ProfileTest, AGrantTakenWhileTheCloudFailsIsStillKept) {
    startOnProfile(4);
    signIn(Google, "Grace");
    // The level count is far beyond what a player can be given, and the last check shows it cut
    // down to 4440.
    grant({.normalLevelsPlayed = 99999, .gameRestore = 100});
    game().set("cloud.fail=true");
    reopenProfile();
    EXPECT_FALSE(game().canTap("OnBtnGiftClick"));

    game().set("cloud.fail=false");
    // The grant has to be read while the cloud works, since it is not offered otherwise. The cloud
    // fails again before it is taken, so the reward must be kept locally.
    reopenProfile();
    game().set("cloud.fail=true");
    tap("OnBtnGiftClick");
    play("until text Your Game Has Been Restored!.\nwait 0.6\ntap OK\nwait 0.5");
    EXPECT_EQ(player().normalGameLevelsCompleted, 4440);
}

TEST_F(ProfileTest, TheSecondHomesGiftButtonUsesUpTheProfilesCopyToo) {
    startOnProfile(4);
    signIn(Google, "Grace");
    grant({.coins = 500, .normalLevelsPlayed = 60, .gameRestore = 100});
    reopenProfile();
    game().untilTappable("OnBtnGiftClick");
    const int coins = player().coins;

    // Switches to the other Home, whose gift button differs from the profile's in the case of its
    // first letter.
    play("set ui.bannerHome=true\nload Home\nwait 1.5");
    tap("onBtnGiftClick");
    play("until text Congratulations! 500 coins awarded\nwait 0.6\ntap OK\nwait 0.3");
    EXPECT_THAT(game().screens(), ElementsAre());
    EXPECT_EQ(player().coins, coins + 500);
    EXPECT_EQ(player().normalGameLevelsCompleted, 60);
    play("tap onBtnProfileClick\nuntil screen Profile");
    // The profile had already been offered this grant, so a copy left behind would show the button
    // again and pay twice.
    EXPECT_FALSE(game().canTap("OnBtnGiftClick"));
}

// ---- Privacy

TEST_F(ProfileTest, HidingReachesTheCloudAtOnceOrWithTheNextSave) {
    startOnProfile(4);
    openPrivacy();
    confirm("Hide My Data");
    play("wait 1\nback\nwait 0.5");
    // The back key is pressed while the change is on its way. The loader stays on top and neither
    // screen under it closes.
    EXPECT_THAT(game().screens(), ElementsAre("Profile", "PublicPolicy", "Loader")) << "The back key waits too";
    play("until text Visibility disabled!\nwait 0.6\ntap OK");
    // A hidden player is stored as 100 and a visible one as -100, and the cloud, the stored
    // profile and memory must agree.
    EXPECT_EQ(cloudProfile(player().userId)["hideMe"], 100);
    EXPECT_EQ(DatabaseManager::instance().GetUserProfile()->hideMe, 100);
    EXPECT_EQ(player().hideMe, 100);

    // Showing the data again is accepted offline. The consent change that follows goes online, and
    // its save carries the waiting -100 to the cloud.
    game().set("online=false");
    confirm("Show My Data");
    play("until text Visibility enabled!\nwait 0.6\ntap OK\nset online=true");
    confirm("Turn OFF Consent");
    play("until text turned OFF Successfully\nwait 0.6\ntap OK\nuntil tappable Turn ON Consent");
    EXPECT_EQ(cloudProfile(player().userId)["hideMe"], -100);
}

TEST_F(ProfileTest, ThePrivacyScreenLeadsToThePagesAndTheRequestMail) {
    startOnProfile(4);
    openPrivacy();
    play("tap onBtnPrivatePolicy\ntap onBtnTerms\nwait 0.3");
    confirm("onBtnRequestData");
    // The order follows the taps: privacy, terms, then the request, which opens as a mail link
    // with encoded spaces and the player's id in it.
    EXPECT_THAT(sharing().openedUrls(),
                ElementsAre(Constants::privacyUrl(), Constants::termsUrl(),
                            ::testing::AllOf(HasSubstr("subject=Request%20for%20Pellow%20Game%20Data%20v"),
                                             HasSubstr(player().userId), EndsWith("game%20data."))));
    play("wait 0.3\ntap OnBtnBack");
    expectProfileAtRest();
}

TEST_F(ProfileTest, ADeletedDocumentNeverComesBack) {
    startOnProfile(4);
    const std::string userId = player().userId;
    openPrivacy();
    // A deletion that fails has to leave the document in place, so that it can be asked for again.
    game().set("cloud.fail=true");
    confirm("onBtnDeleteData");
    play("until text Connectivity Issue\nwait 0.6\ntap OK\nset cloud.fail=false");
    EXPECT_FALSE(cloudProfile(userId).is_null());

    confirm("onBtnDeleteData");
    game().untilText("deleted permanently");
    // A day away, a direct save of the profile and a restart each give the game an occasion to
    // write. None of them may create the document anew.
    game().background(25h);
    AppManager::instance().updateUserProfile(globals().userProfile);
    play("restart\nwait 6");
    EXPECT_TRUE(game().shows("deleted permanently"));
    EXPECT_TRUE(cloudProfile(userId).is_null());
}

// ---- Developer mode

TEST_F(ProfileTest, TheRightCodeFromTheRightCountryUnlocksThePanelUntilTheGameEnds) {
    const std::vector<std::string> settings{"developerAccessCode=123456789012", "location.country=Chile"};
    startOnProfile(4, "player", settings);
    // Ten taps open nothing. The first tap in the attempt below is the eleventh and brings up the
    // code dialog, and later attempts need just one.
    tapTitle(10);
    EXPECT_THAT(game().screens(), ElementsAre("Profile"));
    tryAccessCode("123456789012");
    EXPECT_FALSE(showsDeveloperPanel()) << "No country is set";
    // First the right code meets the wrong country, then a wrong code meets the right one. Neither
    // unlocks the panel.
    game().set("developerCountry=Peru");
    tryAccessCode("123456789012");
    game().set("developerCountry=Chile");
    tryAccessCode("210987654321");
    EXPECT_FALSE(showsDeveloperPanel());

    tryAccessCode("123456789012");
    reopenProfile();
    EXPECT_TRUE(showsDeveloperPanel());
    // The same player and settings in a new run, so the unlocking is shown to last no longer than
    // the game it happened in.
    startOnProfile(4, "player", settings);
    EXPECT_FALSE(showsDeveloperPanel());
}

TEST_F(ProfileTest, ThePanelsSwitchesAreStored) {
    startOnProfile(4, "player", {"developmentEnvironment=true"});
    globals().setGameLevelsABTest(1);
    // After Old Levels the value is 1 and after New Levels 0. In the same way conf.live stores 1
    // and conf.debug 0.
    play("scroll onBtnDevPanel\ntap onBtnDevPanel\nwait 0.5\ntap Old Levels\ntap Debug: conf.live");
    EXPECT_EQ(globals().GameLevelsABTest(), 1);
    EXPECT_EQ(prefs().getInt("useLiveConfig"), 1);
    play("tap New Levels\ntap Debug: conf.debug\ntap onBtnShowlogs\nuntil text only available for developers");
    EXPECT_EQ(globals().GameLevelsABTest(), 0);
    EXPECT_EQ(prefs().getInt("useLiveConfig"), 0);
    // Called straight from the test, so the exception arrives here and is not counted among the
    // errors that escaped inside the game.
    EXPECT_THROW(DeveloperPanel::onBtnTestException(), std::runtime_error);
}

}  // namespace
}  // namespace pellow::test
