/*
 * Drives the developer panel through the interface a player would use, then reads the results back
 * from screens, database, log files and recorded shares. Tests of the tools begin with startIn,
 * which unlocks the panel from the profile and opens one tool. From there taps and typed text go
 * in, and the text pane of the topmost screen gives the answer, so the tool under test has to be
 * on top whenever that pane is read. The remaining tests start on Home, to check what an ordinary
 * player is refused and that the authoring scenes run.
 */
#include "PlayTest.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "colorrace/ColorRaceService.h"
#include "drive/Sight.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/records/Challenges.h"
#include "platform/Prefs.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalSharing.h"
#include "services/ads/ApplovinManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "store/DatabaseManager.h"
#include "ui/dev/ColorRaceDevControlsScreen.h"
#include "ui/dev/TextPane.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class DeveloperToolsTest : public PlayTest {
protected:
    /// Unlocks the profile's panel with the access code, and opens one of its tools.
    void startIn(const std::string& button, const std::string& screen, int levelsCompleted = 0) {
        // The access code set here is the one typed into the dialog below, so the two literals
        // must change together.
        startOnHome(levelsCompleted, "player",
                    {"developerAccessCode=123456789012", "developerCountry=India", "location.country=India"});
        Log::instance().setEcho(false);
        play("tap tabProfile\nuntil screen Profile");
        for (int taps = 0; taps < 11; ++taps) {
            tap("onBtnEnableDevMode");
        }
        game().untilScreen("InputDialogSmall");
        // The Enter that ends retype also submits the dialog, so no button is tapped for it.
        retype("123456789012");
        game().wait(0.5s);
        press("onBtnDevPanel");
        game().wait(0.5s);
        press(button);
        game().untilScreen(screen);
    }

    /// Scrolls to a button and taps it.
    void press(const std::string& name) {
        game().scrollTo(name);
        tap(name);
    }

    // Deletes backwards, so the caret must stand behind the old text, and anything beyond twenty
    // characters would survive in front of the new one. An empty text clears the field and still
    // presses Enter.
    void retype(const std::string& text) {
        for (int i = 0; i < 20; ++i) {
            game().key("Backspace");
        }
        game().type(text);
        game().key("Enter");
    }

    // A tap may put the caret in the middle of the number. End moves it behind the last digit,
    // where the backspaces of retype reach everything.
    void fill(const std::string& stepper, const std::string& text) {
        press("Input " + stepper);
        game().key("End");
        retype(text);
    }

    std::string top() { return game().screens().back(); }

    // Takes the pane found under the topmost open screen, so a dialog lying over the tool would be
    // searched instead. At least one screen must be open, and it must hold a pane.
    static std::string output() {
        const auto& screens = ScreensManager::instance();
        return screens.screen(screens.openScreens().back())->node().getInChildren<TextPane>()->text();
    }

    static platform::LocalSharing& sharing() { return platform::LocalPlatform::instance().localSharing(); }
    static int storedCoins() { return DatabaseManager::instance().GetUserProfile()->coins; }
};

TEST_F(DeveloperToolsTest, AnOrdinaryPlayerReachesNothingAndLogsNothing) {
    startOnHome();
    play("tap tabProfile\nuntil screen Profile");
    EXPECT_FALSE(ScreensManager::instance().node().find("onBtnDevPanel")->activeInTree());
    // Both ways in are tried, the screen's own Open and a direct push, because each has to refuse
    // by itself. The wait then gives a screen that was wrongly let through time to appear.
    ColorRaceDevControlsScreen::Open();
    pushScreen(ScreenType::ColorRaceDevControls, ColorRaceDevControlsData{});
    game().wait(1s);
    EXPECT_THAT(game().screens(), ElementsAre("Profile"));
    EXPECT_EQ(readFile(dataDir() / "ConsoleLogs.txt"), "");
}

TEST_F(DeveloperToolsTest, EveryScreenOfTheMenuOpensOverHomeAndCanBeLeft) {
    startIn("onBtnDevMenu", "DevMenu");
    const std::pair<const char*, const char*> entries[] = {
        {"onBtnOpenLevel", "InputDialogSmall"},
        {"OnBtnDBProfile", "DevDBScreen"},
        {"onBtnGoogleTestMenu", "GoogleSignInTest"},
        {"onBtnInfoDialog", "InfoDialog"},
        {"onBtnInfoDialogSmall", "InfoDialogSmall"},
        {"onBtnChoiceDialog", "ChoiceDialog"},
        {"onBtnChoiceDialogSmall", "ChoiceDialogSmall"},
        {"onBtnChoiceDialogSmallSingleBtn", "ChoiceDialogSmallSingleBtn"},
        {"onBtnChoiceDialogTallTwoBtn", "ChoiceDialogTallTwoBtns"},
        {"onBtnLoader", "Loader"},
        {"onBtnFBLoader", "FbLoader"},
        {"onBtnFBScreen", "FBScreen"},
        {"onBtnHelp", "Help"},
        {"onBtnPause", "PauseScreen"},
        {"onBtnMetaVerseScreen", "MetaVerseManager"},
        {"onBtnNewLevelsDialog", "NewLevelsScreen"},
        {"onBtnRateUS", "RateUsScreen"},
        {"OnBtnNativeRate", "ReviewUsScreen"},
        {"onBtnAdsPopup_2", "AdsPopup"},
        {"onBtnAdsPopup_3", "AdsPopup"},
        {"onBtnAdsPopup_4", "AdsPopup"},
        {"onBtnAdsPopup_5", "AdsPopup"},
    };
    for (const auto& [button, screen] : entries) {
        SCOPED_TRACE(button);
        press(button);
        game().untilScreen(screen);
        EXPECT_THAT(textFaults(), IsEmpty());
        // The condition itself presses back: while another screen is on top, the comma expression
        // goes back and yields false, so the wait tries again. A screen that needs several steps
        // to leave is thereby handled like one that needs a single step.
        game().until([&] { return top() == "DevMenu" || (game().back(), false); }, "the menu");
        game().untilScreen("DevMenu");
    }
    // This screen is left by its Accept button, so it stays out of the loop, which knows only
    // back.
    press("onBtnGDPR");
    play("until screen GDPRScreen\ntap Accept\nwait 0.5");
    EXPECT_EQ(top(), "DevMenu");
}

// The game state is reset to its default before each press, so that no preview can borrow from a
// level loaded earlier. Home is loaded afresh after each one, which gives the next preview the
// same start.
TEST_F(DeveloperToolsTest, CompletionPreviewsWorkWithNoLevelLoadedAndCreateNoStage) {
    startIn("onBtnDevMenu", "DevMenu");
    const std::pair<const char*, const char*> entries[] = {
        {"onBtnLevelComplete", "StageCompletion"},
        {"onBtnStage", "StageCompletion"},
        {"onBtnLevelCompleteNormal", "DailyChallengeLevelCompletion"},
        {"OnBtnDCStage", "DCstageCompletionScreen"},
    };
    for (const auto& [button, screen] : entries) {
        SCOPED_TRACE(button);
        *globals().currentGameState = {};
        press(button);
        game().untilScreen(screen);
        game().wait(3s);
        game().back();
        game().wait(3s);
        play("load Home\nwait 1\nopen DevMenu\nuntil screen DevMenu");
    }
    EXPECT_FALSE(DatabaseManager::instance().GetStageByStageId("stage-0"));
}

TEST_F(DeveloperToolsTest, TheMenuPaysUnlocksAndOpensALevelByItsNumber) {
    startIn("onBtnDevMenu", "DevMenu");
    const int coins = storedCoins();
    play("tap AddCoins\ntap AddCoins\ntap onBtnANRCrash\ntap OnBtnPush");
    // Two taps pay 5,000 each. The two other buttons tapped after them must neither change the
    // balance nor end the run.
    EXPECT_EQ(storedCoins(), coins + 10'000);

    // The same button opens the island screen in the walk through the menu. With the data marked
    // as not downloaded, it has to leave the menu on top.
    MetaislandDownloader::setIsIslandDataDownloaded(false);
    press("onBtnMetaVerseScreen");
    EXPECT_EQ(top(), "DevMenu");

    const auto openLevel = [&](const std::string& typed) {
        press("onBtnOpenLevel");
        game().untilScreen("InputDialogSmall");
        retype(typed);
    };
    // Zero and letters are refused as numbers, while 99999 is a valid number without a level and
    // gets a message that repeats it.
    for (const auto& [typed, answer] : {std::pair{"0", "Enter a valid level number"},
                                        {"abc", "Enter a valid level number"},
                                        {"99999", "Level 99999 not found"}}) {
        openLevel(typed);
        game().untilText(answer);
        play("wait 0.5\nback\nwait 0.5");
    }
    tap("OnBtnUnlockAllLevels");
    EXPECT_EQ(DatabaseManager::instance().GetLevelByNo(500)->isLocked, Status::NO);

    // The blanks around the number are ignored, so this opens level 12.
    openLevel(" 12 ");
    game().untilScene("Game");
    game().untilBoardReady();
    EXPECT_EQ(globals().currentGameState->levelNo, 12);
}

TEST_F(DeveloperToolsTest, TheMenuShowsAnInterstitialOrSaysThatThereIsNone) {
    startIn("onBtnDevMenu", "DevMenu", 60);
    game().watchAds(false);
    game().until([] { return ApplovinManager::instance().isInterstitialLoaded(); }, "an interstitial");
    // The supply of ads is cut while the first one is still showing. Cut after closing, it could
    // come too late to stop a replacement from loading, and the next tap would show an ad instead
    // of the message.
    play("tap OnBtnInts\nuntil tappable closeAd\nset ads.fill=false\ntap closeAd\nwait 1");
    play("tap OnBtnInts\nuntil text INT not loaded\nwait 0.5\nback\nwait 0.5\ntap onBtnLevelTest");
    EXPECT_TRUE(uiGlobals().testLevels);
    tap("onBtnAdsDebug");
}

TEST_F(DeveloperToolsTest, TheLogIsFilteredSearchedAndMailedAndAnEmptySelectionStaysEmpty) {
    startIn("onBtnShowlogs", "DevConsoleLog");
    EXPECT_TRUE(game().shows("-> onBtnShowlogs"));
    tap("Errors");
    EXPECT_EQ(output(), "");
    // The first tap opens a mail whose body is empty, like the selection. The second finds no
    // earlier log and opens nothing, but it logs the one error that the Errors filter shows
    // further down.
    play("tap OnButtonClick_SendCurrent\ntap OnButtonClick_SendPreviouse");
    ASSERT_EQ(sharing().openedUrls().size(), 1) << "there is no previous file";
    EXPECT_THAT(sharing().openedUrls().back(),
                StartsWith("mailto:logs@pellow.invalid?subject=Pellow%20Crash%20Report&body=&attachment=%2F"));

    logWarning("Low memory");
    tap("Warnings");
    // This is the line as the pane renders it, colour tags included. The spacing counts: a warning
    // has two spaces after the arrow, an error only one.
    const std::string warning = "<color=\"purple\">->  <color=\"yellow\">Low memory \n";
    EXPECT_THAT(output(), EndsWith(warning));
    EXPECT_THAT(output(), Not(HasSubstr("onBtnShowlogs")));
    tap("Errors");
    EXPECT_EQ(output(), "<color=\"purple\">-> <color=\"red\">Attachment file not found. \n");
    // The Errors filter was chosen last, yet the search finds a warning, so it looks through the
    // whole log and not just through the lines on show.
    play("tap SearchField\ntype Low mem\ntap OnButtonClick_Search");
    EXPECT_EQ(output(), warning);
    play("tap SearchField\ntype !\nkey Enter");
    EXPECT_EQ(output(), "");
    tap("All");
    EXPECT_THAT(output(), HasSubstr("onBtnShowlogs"));

    // Starting again turns the log so far into the previous file. That file keeps its entries in a
    // raw form with separators, whereas the mail sent from it carries the coloured form of the
    // pane.
    startOnHome();
    EXPECT_THAT(*readFile(dataDir() / "PreviouseConsoleLogs.txt"), HasSubstr("|?Warning#&Low memory |?"));
    play("open DevConsoleLog\nuntil screen DevConsoleLog\ntap OnButtonClick_SendPreviouse");
    EXPECT_THAT(sharing().openedUrls().back(), HasSubstr(urlEncode(warning)));
}

TEST_F(DeveloperToolsTest, DumpsAreShownAndSharedAndNoTokenLeavesTheDevice) {
    startIn("onBtnDevMenu", "DevMenu");
    // Both planted values begin with the same word, so a single search at the end covers the
    // profile and the preferences alike.
    globals().userProfile->pushDeviceToken = "secret-push";
    DatabaseManager::instance().SaveUserProfile(globals().userProfile);
    prefs().setString("iOSPushToken", "secret-ios");
    play("tap OnBtnDBProfile\nuntil screen DevDBScreen");
    // Each dump is shared as soon as it is shown, and the shared text must equal the pane, so
    // whatever is masked in one is masked in the other.
    const auto dump = [&](const char* button) {
        tap(button);
        EXPECT_EQ(sharing().sharedItems().back().text, output());
        return output();
    };

    const std::string profile = dump("OnBtnProfileClick");
    EXPECT_THAT(profile, HasSubstr("userId: " + globals().userProfile->userId + "\n"));
    // The mask is eight stars whatever the length of the value: the planted ones have eleven and
    // ten characters.
    EXPECT_THAT(profile, HasSubstr("pushDeviceToken: ********\nfbAccessToken: ********\n"));
    EXPECT_THAT(profile, EndsWith("iOSPushToken: ********\n"));
    EXPECT_THAT(profile + *readFile(dataDir() / "ConsoleLogs.txt"), Not(HasSubstr("secret-")));

    // The entries come out in the opposite order, 12 before 5. A separator follows each entry, the
    // last one included, so two entries split into three pieces, the third empty. The challenges
    // below get their extra one for the same reason.
    globals().fc = {{.type = 5}, {.type = 12}};
    EXPECT_THAT(split(dump("OnBtnFcClick"), "-----------------\n"),
                ElementsAre(StartsWith("type: 12\n"), StartsWith("type: 5\n"), ""));
    EXPECT_EQ(split(dump("OnBtnDCClick"), "----------DC----------\n").size(),
              DatabaseManager::instance().GetDailyChallenges_Firestore().size() + 1);
}

TEST_F(DeveloperToolsTest, TheSignInTestKeepsItsLastFiveLines) {
    startIn("onBtnDevMenu", "DevMenu");
    play("set webClientId2=second\ntap onBtnGoogleTestMenu\nuntil screen GoogleSignInTest");
    play("tap key2\nuntil tappable cancelSignIn\ntype Ada\nkey Enter\nuntil text Welcome: Ada, email: ");
    EXPECT_THAT(output(), StartsWith("\nCalling SignIn : second\n"));
    play("tap SignOut\nset signIn.fail=true\ntap key3\nuntil text Got Error: Error ");
    // Each line starts with a line break, hence the empty first piece. Five lines follow it, and
    // the earlier welcome has been pushed out.
    EXPECT_THAT(split(output(), "\n"), ElementsAre("", "Calling SignOut", "Calling Disconnect", "Calling Disconnect",
                                                   "Calling SignIn : ", StartsWith("Got Error")));
}

TEST_F(DeveloperToolsTest, TheControlsDriveARaceToItsEndAndRefuseNumbersThatDoNotFit) {
    startIn("onBtnDevRaceControls", "ColorRaceDevControls", 60);
    press("Btn Switch live / debug");
    EXPECT_TRUE(game().shows("conf.debug"));
    press("Btn Device local time");
    EXPECT_THAT(output(), StartsWith("Device local time active"));
    game().wait(1s);
    // An empty field falls back to its default, which is why the event lasts 7 days.
    fill("days", "");
    press("Btn Start now");
    EXPECT_EQ(output(), "[ColorRace] Dev event started, 7 day(s). Phase Available.");
    game().wait(2s);
    ColorRaceService& race = ColorRaceService::instance();
    ASSERT_THAT(race.EventId(), StartsWith("dev_"));
    race.TryJoinRun();

    // The fraction is cut off, not rounded: 3.7 becomes 3. The seconds field has not been touched
    // and supplies the 90,000 ms.
    fill("steps", "3.7");
    press("Btn Set progress");
    EXPECT_THAT(output(), HasSubstr("Progress set to 3/7, 90000 ms"));
    press("Btn 499");

    const DateTime end = race.WindowEndUtc();
    // Pairs each field with a button that reads it. The number typed is beyond the signed 64-bit
    // range, which ends near 9.2 quintillion, and a refusal must leave the window, the play time
    // and the coins as they were.
    for (const auto& [stepper, button] : {std::pair{"days", "Start now"},
                                          {"hours", "Start later"},
                                          {"minutes", "Time remaining"},
                                          {"seconds", "Set progress"},
                                          {"rank", "Force rank"},
                                          {"coins", "Set coins"}}) {
        // Without this, the pane would still begin with an older message and the check on its
        // start would prove nothing.
        press("Btn Clear output");
        fill(stepper, "9999999999999999999");
        press(std::string("Btn ") + button);
        EXPECT_THAT(output(), StartsWith("out_of_range: ")) << stepper;
    }
    EXPECT_EQ(race.WindowEndUtc(), end);
    EXPECT_EQ(race.PlayerCumulativePlayMs(), 90'000);
    EXPECT_EQ(storedCoins(), 499);

    // A nudge brings the number back into its range, to 20.
    press("Btn + rank");
    press("Btn Force rank");
    // A rank is a request: the answer names the one asked for and the one the race gave.
    EXPECT_THAT(output(), HasSubstr("Asked for rank #20, got #5"));
    press("Btn Target");
    fill("seconds", "60");
    press("Btn Set progress");
    fill("rank", "1");
    press("Btn Force rank");
    press("Btn Finish the attempt now");
    EXPECT_THAT(output(), EndsWith("Attempt finished at #1. Phase Claimable."));
    EXPECT_TRUE(game().shows("steps 7/7   rank #1"));

    // The rights are withdrawn while the screen is open. The balance must stay at 499, so a button
    // has to check them when pressed and cannot rely on the check made at opening.
    uiGlobals().isDevSet = globals().isDeveloper = false;
    press("Btn 10,000");
    EXPECT_EQ(storedCoins(), 499);
}

TEST_F(DeveloperToolsTest, RunAllShowsEveryScenarioPassing) {
    startIn("onBtnDevRaceControls", "ColorRaceDevControls");
    press("Btn Run all");
    // The total is part of the expected text, so a scenario added or removed changes this line. On
    // failure the pane's text is printed with it.
    EXPECT_TRUE(game().shows("Color Race scenarios: 69 passed, 0 failed")) << output();
    tap("Btn Clear output");
    EXPECT_TRUE(game().shows("(no output yet)"));
    play("tap BtnBack\nuntil screen Profile");
}

TEST_F(DeveloperToolsTest, TheAuthoringScenesRunAndLeadHome) {
    startOnHome();
    // These two scenes are left by loading the next one, while the ad scene has to find its own
    // way Home through its back button.
    play("load PrefabBuilder\nuntil text screens built\nload Test\ntap onBtnCount\ntap onBtnCount\nuntil text 2");
    play("load AdBreak_Test\nuntil text 19\ntap OnBtnBack\nuntil scene Home");
}

}  // namespace
}  // namespace pellow::test
