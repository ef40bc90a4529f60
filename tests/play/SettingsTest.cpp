/*
 * Plays the settings through taps and waits, then checks what they leave behind in the globals,
 * the preferences, the database, the player's files and the local platform's records of links,
 * shared items and analytics. openSettings() starts a player on Home and opens the settings tab,
 * and openUnderPrivacyLaw() does so with Germany as the country, for the rows that hide or delete
 * data. The longer tests follow a deletion that is cut short, refused or late, across restarts of
 * the game. Where a test goes through several such cases, each has a player of its own, because a
 * deletion that succeeds leaves that player's game blocked.
 */
#include "ui/settings/Settings.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "drive/Bands.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/PickerWheel.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalSharing.h"
#include "play/PlayTest.h"
#include "store/Connection.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class SettingsTest : public PlayTest {
protected:
    // The player has completed four levels, a number that returns in the checks of the export and
    // of a profile that survived.
    void openSettings(std::vector<std::string> settings = {}, const std::string& player = "player") {
        startOnHome(4, player, std::move(settings));
        play("tap tabSettings\nuntil screen SettingScreen");
    }
    // The country goes in with the start settings, so it is in force before the rows of the screen
    // are chosen.
    void openUnderPrivacyLaw(std::vector<std::string> settings = {}, const std::string& player = "player") {
        settings.emplace_back("location.country=Germany");
        openSettings(std::move(settings), player);
    }
    /// No file of the player's, nor of the services that all players share, holds this id.
    void expectNothingNames(const std::string& id, const std::string& player = "player") {
        for (const Path& folder : {dataDir(player), dataDir("services")}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file()) {
                    // The raw content is searched, the database file included, so an id would be
                    // found even in the bytes that a deleted row can leave behind in it.
                    EXPECT_THAT(readFile(entry.path()).value_or(""), Not(HasSubstr(id))) << entry.path();
                }
            }
        }
    }
    // The second in between lets the question come to rest before its button is tapped.
    void confirm(std::string_view row) {
        tap(row);
        game().wait(1s);
        tap("Confirm");
    }
    static platform::LocalSharing& sharing() { return platform::LocalPlatform::instance().localSharing(); }
};

// The settings fill a 9:16 window down to the version, and a taller one keeps their rows and gaps at that size, both
// as Home's tab and as a screen of its own: what the window adds lies under the version.
TEST_F(SettingsTest, ATallerWindowKeepsTheRowsAndGapsOf916) {
    startOnHome(4);
    for (const char* way : {"tap tabSettings", "open SettingScreen"}) {
        play(fmt::format("{}\nuntil screen SettingScreen\nwait 1", way));
        EXPECT_THAT(bandFaults(120).atFoot, IsEmpty()) << way;
        // Measured at 9:16 and anew for each way of opening, as the height that the taller windows
        // must keep to within one unit.
        const float row = engine().canvas().find("Music")->worldRect().height;
        // The width stays 540 as in 540x960, so the height is all that changes.
        for (const char* size : {"540x1200", "540x1260", "540x1320"}) {
            play(fmt::format("size {}\nwait 1", size));
            EXPECT_NEAR(engine().canvas().find("Music")->worldRect().height, row, 1) << way << ' ' << size;
            EXPECT_THAT(tallWindowFaults(), IsEmpty()) << way << ' ' << size;
        }
        // The second way has to start from 9:16 again, since its own row is measured there.
        play("back\nwait 1\nsize 540x960\nwait 0.5");
    }
}

TEST_F(SettingsTest, SwitchesActAtOnceAndOutlastARestart) {
    openSettings();
    // As a tab of Home the screen offers no back button.
    EXPECT_FALSE(game().canTap("OnBtnBack"));
    play("tap Music\ntap Sound_Effects\nwait 0.5");
    EXPECT_NE(Audio::instance().music(), "");
    EXPECT_TRUE(platform::LocalPlatform::instance().localAds().choices().muted);

    // After a restart the globals can hold these values only if the taps were stored and not just
    // applied.
    game().restart();
    game().awaitStartUp();
    EXPECT_TRUE(globals().gameSettings.music);
    EXPECT_FALSE(globals().gameSettings.sounds);
}

TEST_F(SettingsTest, TheSoundsSwitchClicksWhenItTurnsSoundsOnAndNotWhenItTurnsThemOff) {
    openSettings();
    Audio& audio = Audio::instance();
    // Forgets what was played up to here, so that the list holds the sounds of the switch alone.
    audio.clearPlayed();
    play("tap Sound_Effects\nwait 0.3");
    EXPECT_FALSE(globals().gameSettings.sounds);
    // What counts is the setting after the tap: off gives silence, and on gives the click below.
    EXPECT_THAT(audio.played(), IsEmpty());
    play("tap Sound_Effects\nwait 0.3");
    EXPECT_TRUE(globals().gameSettings.sounds);
    EXPECT_THAT(audio.played(), ElementsAre("click"));
}

TEST_F(SettingsTest, TheSupportMailNamesTheVersionAndThePlayer) {
    openSettings();
    play("tap Contact_Us\nwait 0.3");
    ASSERT_EQ(sharing().openedUrls().size(), 1U);
    const std::string& mail = sharing().openedUrls()[0];
    // The subject is part of a link, so its spaces are written as %20.
    EXPECT_THAT(mail, StartsWith("mailto:" + Constants::contactEmail() + "?subject=User%20feedback%20on%20Pellow%20v" +
                                 globals().AppVersion));
    EXPECT_THAT(mail, HasSubstr(globals().userProfile->userId));
    // The escape ends after two digits, so `%20100` reads as a space and the number 100, with
    // which the subject ends before the body begins.
    EXPECT_THAT(mail, HasSubstr("%20100&body=Pellow%20team"));
}

TEST_F(SettingsTest, ASocialPageFallsBackToTheWebOnlyWhenItsAppDidNotOpen) {
    openSettings();
    // `background 2` sends the game to the background after the first tap, as an app that opens
    // would, so the web address is not tried. Nothing does that after the second tap, and the web
    // address follows the app's. Two taps thus give three links.
    play("tap Follow_Insta\nwait 0.4\nbackground 2\nwait 1.5\ntap Follow_Twitter\nwait 1.5");
    EXPECT_THAT(sharing().openedUrls(),
                ElementsAre(Constants::app_instagram(), Constants::app_twitter(), Constants::url_twitter()));
}

TEST_F(SettingsTest, ThePrivacyRowsFollowThePlayersRegion) {
    openSettings({"location.country=Brazil"});
    EXPECT_TRUE(game().canTap("Request_Your_Data"));
    EXPECT_FALSE(game().canTap("Delete_Your_Data"));

    // Another player starts in another region within the same test, so the rows must be chosen
    // afresh and not kept from the first start.
    startOnHome(4, "european", {"location.country=Germany", "ads.gdpr=true"});
    play("tap tabSettings\nuntil screen SettingScreen");
    EXPECT_TRUE(game().canTap("Delete_Your_Data"));
    EXPECT_TRUE(game().canTap("Follow_Twitter")) << "The longest list must still end above the tab bar";
    EXPECT_FALSE(game().canTap("Turn_Off_Consent"));
    // Answering the question must close it and leave the settings alone on the stack, with the
    // tabs in reach.
    play("tap onBtnPrivacyPolicySettingsClick\nwait 1.5\ntap answerYes\nwait 1.5");
    EXPECT_THAT(game().screens(), ElementsAre("SettingScreen"));
    EXPECT_TRUE(game().canTap("tabHome"));
}

TEST_F(SettingsTest, HidingHoldsThePlayerOnTheLoaderAndCanBeUndone) {
    openUnderPrivacyLaw();
    confirm("Hide_Your_Data");
    // The back key comes while the request is under way, and the loader must not give way to it.
    play("wait 1\nback");
    EXPECT_THAT(game().screens(), ElementsAre("SettingScreen", "Loader"));
    // Waiting for the tab to be tappable makes sure that the message is gone before the next row
    // is tapped.
    play("until text Visibility disabled!\nwait 1\ntap OK\nuntil tappable tabHome");
    EXPECT_EQ(globals().userProfile->hideMe, Status::YES);

    // The label has turned round with the setting, so the row is asked for by the words that it
    // shows now.
    confirm("Show Your Data");
    play("until text Visibility enabled!\nwait 1\nback\nuntil tappable tabHome");
    EXPECT_EQ(globals().userProfile->hideMe, Status::NO);
    EXPECT_TRUE(game().shows("Hide Your Data"));
}

TEST_F(SettingsTest, ConsentFlipsInTheProfile) {
    openUnderPrivacyLaw();
    // Read and not assumed, so the test holds whichever way a new profile begins.
    const bool consented = globals().userProfile->adConsent > 0;
    confirm("Turn_Off_Consent");
    game().untilText(consented ? "turned OFF Successfully" : "turned ON Successfully");
    EXPECT_EQ(globals().userProfile->adConsent, consented ? Status::NO : Status::YES);
}

TEST_F(SettingsTest, TheExportIsSharedOnlyWhenOnline) {
    openSettings();
    game().set("online=false");
    // Offline the export ends in a message, and nothing may reach the sharing sheet.
    confirm("Request_Your_Data");
    play("until text Data Fetch Request Failed!\nwait 1\nback\nuntil tappable tabHome");
    EXPECT_TRUE(sharing().sharedItems().empty());

    game().set("online=true");
    confirm("Request_Your_Data");
    game().wait(5.2s);
    ASSERT_EQ(sharing().sharedItems().size(), 1U);
    const std::string text = readFile(dataDir() / "user_data.txt").value();
    EXPECT_THAT(text, HasSubstr("\nEmail Id: NA\nFacebook Id: None\nuserId: " + globals().userProfile->userId +
                                "\nLevelPlayed: 4\n"));
    // rfind looks for the last place, so 0 means that the text begins with `Name: ` and that it
    // occurs nowhere else.
    EXPECT_EQ(text.rfind("Name: "), 0U);
}

TEST_F(SettingsTest, OnlyADeletionThatSucceedsEndsTheGame) {
    openUnderPrivacyLaw();
    game().set("online=false");
    confirm("Delete_Your_Data");
    play("until text Connectivity Issue\nwait 1\ntap OK\nuntil tappable tabHome");
    EXPECT_FALSE(ScreensManager::isGameBlocked());

    // The failed attempt must leave the row usable: the same steps succeed in the same run of the
    // game.
    game().set("online=true");
    confirm("Delete_Your_Data");
    game().untilText("deleted permanently");
    EXPECT_TRUE(ScreensManager::isGameBlocked());
}

TEST_F(SettingsTest, ADeletionLeavesNothingOfThePlayerButTheNotice) {
    openUnderPrivacyLaw();
    const std::string userId = globals().userProfile->userId;
    // The export is made first, since it writes the id into a file of its own, which the deletion
    // has to take away too.
    play("tap Request_Your_Data\nwait 1\ntap Confirm\nwait 5.2\nuntil tappable tabHome");
    // If the file had never been there, its absence further down would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(dataDir() / "user_data.txt"));
    confirm("Delete_Your_Data");
    game().untilText("deleted permanently");
    // Home is asked for by name after the restart, and the notice must still stand in front of it.
    play("restart\nwait 6\nload Home\nwait 2");
    EXPECT_TRUE(game().shows("deleted permanently"));

    expectNothingNames(userId);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "user_data.txt"));
    Connection database(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite);
    EXPECT_THAT(database.texts("SELECT userId FROM UserProfile"), IsEmpty());
    // Rows of the level table may stay, but none with a score above 0 or with status 100.
    EXPECT_THAT(database.texts("SELECT levelNo FROM GameLevel WHERE score > 0 OR status = 100"), IsEmpty());
    // The block has to be stored, as it must hold at later starts when there is no profile left to
    // tell of it.
    EXPECT_EQ(Json::parse(readFile(dataDir() / "prefs.json").value())["BlockingScreen"], 100);
    // The journal keeps the removal itself as an event, but with an empty user.
    EXPECT_THAT(platform::LocalPlatform::instance().journal("analytics"),
                Contains(AllOf(HasSubstr(R"("user":"")"), HasSubstr("Remove Me"))));
}

// A game that ends while the deletion is under way, before the cloud is asked or once the cloud has deleted the
// document but not yet answered, takes it up at its next start and ends it there, behind the notice.
TEST_F(SettingsTest, ADeletionThatTheGamesEndCutsShortEndsAtTheNextStart) {
    struct Cut {
        std::string player;
        std::string latency;
        Seconds after;
    };
    // `asking` is cut after 1 second, before the cloud is asked. `answering` is cut after 4
    // seconds, while a latency of 5 still holds the answer back.
    for (const Cut& cut : {Cut{"asking", "0", 1s}, Cut{"answering", "5", 4s}}) {
        openUnderPrivacyLaw({"services.latency=" + cut.latency}, cut.player);
        const std::string userId = globals().userProfile->userId;
        confirm("Delete_Your_Data");
        game().wait(cut.after);
        // Had the deletion ended by now, the restart would cut nothing short and the test would
        // show nothing.
        ASSERT_FALSE(game().shows("deleted permanently")) << cut.player;
        play("restart");
        game().untilText("deleted permanently");
        // One more start, with no deletion left to finish, shows that the notice itself was
        // stored.
        play("restart\nwait 6");
        EXPECT_TRUE(game().shows("deleted permanently")) << cut.player;
        expectNothingNames(userId, cut.player);
    }
}

TEST_F(SettingsTest, ADeletionThatTheNextStartCannotEndIsToldAndThePlayerPlaysOn) {
    openUnderPrivacyLaw();
    const std::string userId = globals().userProfile->userId;
    confirm("Delete_Your_Data");
    // The same moment as `asking` above: the deletion is noted but the cloud has not been asked,
    // so the next start takes it up, this time offline.
    game().wait(1s);
    game().set("online=false");
    play("restart\nuntil text Connectivity Issue\nwait 1\ntap OK\nuntil scene Home\nwait 2");
    EXPECT_EQ(globals().userProfile->userId, userId);
    EXPECT_EQ(globals().userProfile->normalGameLevelsCompleted, 4);

    // Asked once, and told once.
    game().set("online=true");
    // The attempt that failed at the last start has used up the request, so coming online again
    // must not delete a player who went on playing.
    play("restart\nuntil scene Home\nwait 2");
    EXPECT_FALSE(game().shows("Connectivity Issue"));
    EXPECT_FALSE(ScreensManager::isGameBlocked());
}

// A step on this device that fails once the cloud has deleted the document: the player is told that the deletion
// is not done, and not blamed on the connection, and every start takes it up again until it ends.
TEST_F(SettingsTest, ADeletionThatAStepOnTheDeviceFailsIsToldAndEndsAtALaterStart) {
    struct Fault {
        std::string player;
        /// Gives what takes the fault away again.
        std::function<std::function<void()>()> inject;
        /// Whether it is kept over a start, which a database in use by another program refuses.
        bool outlastsAStart;
    };
    // The faults hit three different steps: the analytics' journal, the database and the write of
    // the settings.
    const std::vector<Fault> faults = {
        {"journal",
         [this] {
             // Where the analytics' journal is written anew before it takes the place of the old one.
             const Path draft = dataDir("services") / fmt::format("analytics.jsonl.{}.tmp", getpid());
             // A folder that is not empty lies where the draft should be written, so the draft
             // cannot be made. Its name holds the id of this process, which stays the same when
             // the game restarts within the test.
             std::filesystem::create_directories(draft / "taken");
             return [draft] { std::filesystem::remove_all(draft); };
         },
         true},
        {"database",
         [this] {
             // Another connection holds the database, which then refuses the game's writes.
             auto other = std::make_shared<Connection>(dataDir("database") / Constants::DatabaseName,
                                                       Connection::Access::ReadWrite);
             // The lock is taken at once and lasts until the rollback. The function returned below
             // shares the connection and so keeps it alive, since closing it would end the
             // transaction and free the database.
             other->execute("BEGIN EXCLUSIVE");
             return [other] { other->execute("ROLLBACK"); };
         },
         false},
        {"settings",
         [this] {
             // The last step, the write of the settings that blocks the game, cannot take the file's place.
             const Path file = dataDir("settings") / "prefs.json";
             std::filesystem::remove(file);
             // A file cannot be renamed over a folder, so the new settings never get into place.
             std::filesystem::create_directories(file / "taken");
             return [file] { std::filesystem::remove_all(file); };
         },
         false},
    };
    for (const Fault& fault : faults) {
        openUnderPrivacyLaw({}, fault.player);
        const std::string userId = globals().userProfile->userId;
        // The fault comes after the start, since the game needs its files and database to get this
        // far.
        const auto mend = fault.inject();
        confirm("Delete_Your_Data");
        play("until text could not delete all of it\nwait 1");
        EXPECT_TRUE(game().shows("tried again when the game next starts")) << fault.player;
        EXPECT_FALSE(game().shows("Connectivity Issue")) << fault.player;
        EXPECT_FALSE(game().shows("deleted permanently")) << fault.player;
        EXPECT_FALSE(ScreensManager::isGameBlocked()) << fault.player;
        play("tap OK\nwait 1");
        // A start with the fault still in place must fail with the same message, and then let the
        // player on to Home.
        if (fault.outlastsAStart) {
            play("restart\nuntil text could not delete all of it\nwait 1");
            EXPECT_FALSE(game().shows("Connectivity Issue")) << fault.player;
            play("tap OK\nuntil scene Home\nwait 2");
            EXPECT_FALSE(ScreensManager::isGameBlocked()) << fault.player;
        }

        // Taken away before the restart, so that the attempt made at that start can go through.
        mend();
        play("restart");
        game().untilText("deleted permanently");
        // The notice must come back at a start that has nothing left to delete.
        play("restart\nwait 6");
        EXPECT_TRUE(game().shows("deleted permanently")) << fault.player;
        expectNothingNames(userId, fault.player);
    }
}

TEST_F(SettingsTest, ADeletionThatTimesOutIsReportedOnce) {
    openUnderPrivacyLaw();
    game().set("online=false");
    game().set("services.latency=20");
    confirm("Delete_Your_Data");
    game().wait(5s);
    EXPECT_TRUE(game().isOpen("Loader"));
    // This makes 17.5 seconds with the 5 above, so the answer, 20 seconds late, is still out.
    game().wait(12.5s);
    play("until text Connectivity Issue\nwait 1\ntap OK");
    // The answer comes after the wait was given up, and finds nothing to do.
    game().wait(10s);
    EXPECT_THAT(game().screens(), ElementsAre("SettingScreen"));
    EXPECT_FALSE(ScreensManager::isGameBlocked());
}

TEST_F(SettingsTest, CopyingShowsANoticeThatGoesByItself) {
    openSettings();
    // The cast is not checked at run time and relies on the current settings screen being a
    // Settings.
    static_cast<Settings*>(ScreensManager::instance().screen(ScreenType::SettingScreen))->CopyToClipBoard("u1");
    game().wait(1s);
    EXPECT_EQ(sharing().clipboard(), "u1");
    EXPECT_TRUE(game().shows("Text copied to clipboard"));
    // The notice is up after 1 second and gone after 2.5.
    game().wait(1.5s);
    EXPECT_FALSE(game().shows("Text copied to clipboard"));
}

TEST_F(SettingsTest, TheOlderScreenStoresTheThemeThatItsWheelTurnsTo) {
    startOnHome(4, "player", {"ui.olderSettings=true"});
    play("open SettingScreen\nuntil screen SettingScreen\nwait 1");
    // Kept because the test asks for a change and not for a certain theme.
    const int before = prefs().getInt("theme");
    const Node* wheel = ScreensManager::instance().screen(ScreenType::SettingScreen)->node().find("Themes");
    ASSERT_NE(wheel, nullptr);
    // Towards the other end of the wheel.
    game().wheel(engine().viewport().toPixel(wheel->worldPosition()),
                 wheel->get<PickerWheel>()->selected() > 0 ? 1 : -1);
    // The stored values are read after the screen is left.
    game().back();
    EXPECT_NE(prefs().getInt("theme"), before);
    EXPECT_EQ(prefs().getInt("theme"), globals().gameSettings.selectedThemeId);
}

TEST_F(SettingsTest, TheOlderScreenStoresTheThemeThatItsPickerShows) {
    startOnHome(4, "player", {"ui.olderSettings=true"});
    play("open SettingScreen\nuntil screen SettingScreen\ntap onBtnColorBlind\ntap ClickOnComp\nwait 0.5\nback");
    EXPECT_EQ(prefs().getInt("colorBlind"), 1);
    // The picked theme has to be both the stored one and the one in use, or the next start would
    // show another.
    EXPECT_EQ(prefs().getInt("theme"), 701);
    EXPECT_EQ(globals().gameSettings.selectedThemeId, 701);
}

}  // namespace
}  // namespace pellow::test
