#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/scene/Engine.h"
#include "play/PlayTest.h"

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
    EXPECT_NE(errorOf("set nonsense=1"), "");
    EXPECT_EQ(errorOf("restart"), "");
    EXPECT_EQ(errorOf("state"), "");
}

}  // namespace
}  // namespace pellow::test
