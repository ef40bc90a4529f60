/*
 * Checks what the platform keeps in files: settings, preferences, unpacked archives and enciphered
 * texts. The platform tests write a file into options.dataDir, or change the options, and call
 * restart(), which reads them again. Preferences go the other way: they are set in memory, written
 * by local->update(), and read back through a second Prefs on the same file. The zip and cipher
 * tests need no running platform and call their code directly.
 */
#include "platform/Cipher.h"
#include "platform/PlatformTest.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "platform/Zip.h"
#include "support/ZipFile.h"

namespace pellow::platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST_F(PlatformTest, CommandLineGoesOverTheFileAndTheFileOverTheDefaults) {
    replaceFile(options.dataDir / "settings.json", R"({"device.memory": 1024, "contactEmail": "file@example.org"})");
    // The name ends at the first "=", so the value of contactEmail is "a=b". A list is parted at
    // its commas.
    options.settings = {"contactEmail=a=b", "developerIds=1,2"};
    restart();
    EXPECT_EQ(settingInt("device.memory"), 1024);
    EXPECT_EQ(setting("contactEmail"), "a=b");
    EXPECT_THAT(settingList("developerIds"), testing::ElementsAre("1", "2"));
    // Set neither in the file nor on the command line, so these two show the defaults.
    EXPECT_TRUE(settingFlag("online"));
    EXPECT_FALSE(settingFlag("developmentEnvironment"));
}

TEST_F(PlatformTest, WrongSettingsAreNamedWithoutShowingTheirValue) {
    // Each wrong input below contains the word "secret", so a message that quotes the input fails
    // the match.
    const auto failsWith = [](const char* text) {
        return ThrowsMessage<SettingsError>(AllOf(HasSubstr(text), Not(HasSubstr("secret"))));
    };
    EXPECT_THAT([&] { local->set("onlin", "secret"); }, failsWith("\"onlin\""));
    EXPECT_THAT([&] { local->set("online", "secret"); }, failsWith("true or false"));
    // 30,001 values in about 349,000 bytes: over the limit of 20000 values, yet well under that of
    // 1048576 bytes, so each limit can be met by itself.
    std::string manyKeys = R"({"secret": 0)";
    for (int i = 0; i < 30'000; ++i) {
        manyKeys += fmt::format(R"(,"k{}": 0)", i);
    }
    const std::pair<std::string, const char*> files[] = {
        {"{\n\"locationKey\": \"secret", "line 2"},
        {R"(["secret"])", "one JSON object"},
        {R"({"device.memory": "secret"})", "a number"},
        {R"({"device.memory": 1e999})", "too large"},
        {manyKeys + "}", "more than 20000 values"},
        // Refused before it is read.
        {manyKeys + std::string(1 << 20, ' ') + "}", "holds more than 1048576 bytes"}};
    for (const auto& [content, message] : files) {
        replaceFile(options.dataDir / "settings.json", content);
        EXPECT_THAT([&] { restart(); }, failsWith(message));
    }
}

TEST_F(PlatformTest, ASecondGameIsKeptOutOfTheDataFolder) {
    EXPECT_THAT([&] { LocalPlatform second(options); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The refused second game leaves the first one's hold on the folder intact, and a restart
    // gives the folder up before it takes it again.
    EXPECT_NO_THROW(restart());
}

TEST_F(PlatformTest, StoredSettingsReachTheFileByTheEndOfTheFrame) {
    prefs().setInt("todayRvCount", 3);
    // Differs from the key above in case alone, and is a value of its own.
    prefs().setString("todayRVCount", "7");
    prefs().setDate("installDt", DateTime::now());
    prefs().setInt("gone", 1);
    prefs().deleteKey("gone");
    // Ends the frame; the file is read only after it.
    local->update();

    const Prefs onDisk(options.dataDir / "prefs.json");
    EXPECT_EQ(onDisk.getInt("todayRvCount"), 3);
    // Stored as text, so asking for a number gives the default, not 7.
    EXPECT_EQ(onDisk.getInt("todayRVCount", -1), -1);
    EXPECT_EQ(onDisk.getDate("installDt"), DateTime::now());
    EXPECT_FALSE(onDisk.hasKey("gone"));

    // The name to keep is matched with its case, so todayRvCount goes. No update() follows: the
    // deletion has to outlast the restart without one.
    prefs().deleteAllExcept({"todayRVCount"});
    restart();
    EXPECT_THAT(prefs().keys(), testing::ElementsAre("todayRVCount"));
}

TEST_F(PlatformTest, DamagedStoredSettingsAreSetAsideNotOverwritten) {
    // The first is cut off before its closing brace; the second is valid JSON, but 5000000000 is
    // beyond a 32-bit int, whose largest value is 2147483647.
    for (const char* content : {"{\"coins\": 5", "{\"coins\": 5000000000}"}) {
        replaceFile(options.dataDir / "prefs.json", content);
        restart();
        EXPECT_FALSE(prefs().hasKey("coins"));
    }
    EXPECT_EQ(readFile(options.dataDir / "prefs.json.damaged"), "{\"coins\": 5");
    // The second damaged file gets a number, so the one set aside before it is kept.
    EXPECT_EQ(readFile(options.dataDir / "prefs.json.damaged2"), "{\"coins\": 5000000000}");
}

TEST(Zip, UnpacksFoldersAndNeverOverwrites) {
    const test::TempDir folder;
    test::writeZip(folder / "a.zip", {{"empty/"}, {"one/two.txt", "text"}});
    extractZip(folder / "a.zip", folder / "out");
    // The archive has no entry for the folder "one" itself; it is made on the way to its file.
    EXPECT_EQ(readFile(folder / "out/one/two.txt"), "text");

    replaceFile(folder / "out/one/two.txt", "mine");
    EXPECT_THROW(extractZip(folder / "a.zip", folder / "out"), std::runtime_error);
    EXPECT_EQ(readFile(folder / "out/one/two.txt"), "mine");
}

TEST(Zip, RefusesWhatLeavesTheFolderOrTheLimitsAndTakesBackItsFiles) {
    const test::TempDir folder;
    std::filesystem::create_directories(folder / "out");
    // A way out that no name gives away: "door/escaped" has no "..", but would land beside `out`.
    std::filesystem::create_directory_symlink(folder.path(), folder / "out/door");
    const test::ZipEntry unsafe[] = {{"../escaped", "x"},   {"..\\escaped", "x"}, {folder / "escaped", "x"},
                                     {"door/escaped", "x"}, {"link", "..", true}, {"big", std::string(2000, 'x')}};
    for (const auto& entry : unsafe) {
        // The harmless entry comes first, so that there is something to take back when the second
        // is refused.
        test::writeZip(folder / "a.zip", {{"first", "x"}, entry});
        EXPECT_THROW(extractZip(folder / "a.zip", folder / "out", {.maxBytes = 1000}), std::runtime_error)
            << entry.name;
        EXPECT_FALSE(std::filesystem::exists(folder / "escaped"));
        EXPECT_FALSE(std::filesystem::exists(folder / "out/first"));
    }
}

TEST(Cipher, MatchesTheStoredFormatAndRefusesOtherTexts) {
    const Cipher cipher("password", "thirteen-byte");
    // Worked out with the openssl command.
    EXPECT_EQ(cipher.encrypt("1234567890"), "bawElTSQFKDO0YnTq6ZRXAhAX4LomocfU9VeXGwosD4=");
    // Characters of two and four bytes in UTF-8 have to come back whole.
    EXPECT_EQ(cipher.decrypt(cipher.encrypt("né 🎲")), "né 🎲");
    // Each is answered with nullopt, neither with an exception nor with a made-up text.
    for (const char* text : {"", "==", "not base64", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_EQ(cipher.decrypt(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace pellow::platform
