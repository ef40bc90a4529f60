/*
 * Sends text commands to a running game and checks both the answers and what is left in the
 * database and the globals. errorOf turns one command's answer into a string: a refusal gives its
 * message, a success the empty string. The game has to be started before a command is sent, which
 * start or startOnHome does in each test.
 */
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/scene/Engine.h"
#include "model/Codes.h"
#include "model/Globals.h"
#include "model/records/Levels.h"
#include "model/records/Profile.h"
#include "play/PlayTest.h"
#include "store/DatabaseManager.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {
namespace {

class DriverTest : public PlayTest {
protected:
    /// Empty when the command was carried out.
    std::string errorOf(std::string_view command) { return runCommand(game(), command).value("error", ""); }
};

TEST_F(DriverTest, ABadCommandIsRefusedAndLeavesTheLevelPlayable) {
    start();
    openLevel(2);
    for (const char* command :
         {"bogus",       "wait",        "wait -1",          "wait nan",  "wait 1 2", "until",      "until screen Nope",
          "tap nothing", "down 1",      "down 1 2 3",       "up now",    "stroke",   "stroke 999", "stroke 1.5",
          "type hi",     "set online",  "set online=maybe", "open Nope", "ads both", "monkey -1",  "complete -3",
          "level 0",     "level 99999", "size 0x0",         "load Nope", "state x"}) {
        EXPECT_NE(errorOf(command), "") << command;
    }
    // Runs on the level opened before the loop, so it also fails if a command was refused but had
    // already left that level or spoilt it.
    EXPECT_EQ(errorOf("solve"), "");
}

TEST_F(DriverTest, AfterAQuitCommandsSaySoUntilARestart) {
    start();
    engine().requestQuit();
    game().frame();
    for (const char* command : {"state", "look", "wait 0", "until scene Home", "until screen ChoiceDialog",
                                "until text a", "tap a", "down 1 1", "move 1 1", "up", "stroke 0", "solve", "back",
                                "type a", "background 1", "open ChoiceDialog", "level 1", "complete 1", "shot a.png"}) {
        EXPECT_EQ(errorOf(command), "The game has quit") << command;
    }
    // Held only to being refused, whatever the message, which is why it stands apart from the list
    // above.
    EXPECT_NE(errorOf("set nonsense=1"), "");
    EXPECT_EQ(errorOf("restart"), "");
    // The same command answered that the game had quit before the restart, so an empty error here
    // shows that the restart brought it back.
    EXPECT_EQ(errorOf("state"), "");
}

// Completing levels leaves what the same wins by a player would: the next level open, the stages cleared and the
// profile counting them, and the levels after that still playable from the browser.
TEST_F(DriverTest, CompletingLevelsLeavesWhatAPlayersWinsWould) {
    start().complete(60);
    DatabaseManager& database = DatabaseManager::instance();
    EXPECT_EQ(database.GetLevelByNo(60)->status, GameLevelStatus::COMPLETED);
    EXPECT_NE(database.GetLevelByNo(61)->status, GameLevelStatus::COMPLETED);
    // Only one level opens ahead: after 60 wins, level 61 is open but not won, and level 62 is
    // still locked.
    EXPECT_EQ(database.GetLevelByNo(61)->isLocked, Status::NO);
    EXPECT_EQ(database.GetLevelByNo(62)->isLocked, Status::YES);
    for (const auto& [stageId, cleared] : {std::pair{"stage-2", true}, {"stage-3", false}}) {
        const auto stage = database.GetStageByStageId(stageId);
        ASSERT_TRUE(stage) << stageId;
        EXPECT_EQ(stage->isCompleted == Status::YES, cleared) << stageId;
    }
    const auto profile = database.GetUserProfile();
    EXPECT_EQ(std::pair(profile->normalGameLevelsCompleted, profile->normalGameStagesCompleted), std::pair(60, 2));
    // The profile is held twice, as a database row and in the globals, and both have to count the
    // 60 wins.
    EXPECT_EQ(globals().userProfile->normalGameLevelsCompleted, 60);

    game().restart();
    // Comes after a restart, so level 61 has to be open by what was stored, not by what the first
    // run held in memory.
    EXPECT_EQ(errorOf("level 61"), "");
    EXPECT_EQ(globals().currentGameState->levelNo, 61);
}

TEST_F(DriverTest, AfterADeletionTheMonkeyPlaysOnAsANewPlayer) {
    startOnHome(4, "player", {"location.country=Germany"});
    // Copied as a string, since the profile in the globals is another player's by the time the two
    // ids are compared.
    const std::string deleted = globals().userProfile->userId;
    play("tap tabSettings\nuntil screen SettingScreen\nscroll Delete_Your_Data\ntap Delete_Your_Data\nwait 1");
    play("tap Confirm\nuntil text deleted permanently\nrestart\nwait 2\nmonkey 3");
    EXPECT_FALSE(ScreensManager::isGameBlocked());
    EXPECT_NE(globals().userProfile->userId, deleted);
    EXPECT_FALSE(game().shows("deleted permanently"));
    EXPECT_EQ(game().errors(), 0);
}

}  // namespace
}  // namespace pellow::test
