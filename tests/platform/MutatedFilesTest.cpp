/*
 * Damages a good archive and a good settings file over and over and checks that the reader either
 * accepts the result or fails in the one expected way. The mutators start from a fixed seed, and
 * each round mutates the intact original, not the last result.
 */
#include <gtest/gtest.h>

#include "platform/Settings.h"
#include "platform/Zip.h"
#include "support/Mutator.h"
#include "support/Soak.h"
#include "support/TempDir.h"
#include "support/ZipFile.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;

std::vector<Path> filesUnder(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.push_back(entry);
        }
    }
    return files;
}

TEST(MutatedArchives, UnpackInsideTheirFolderOrLeaveNothing) {
    const TempDir source;
    const TempDir destination;
    // Three levels deep, so that an entry climbing out by a few .. steps still lands where
    // filesUnder looks.
    const Path target = destination / "a/b/target";
    writeZip(source / "sound.zip", {{"one.txt", "1"}, {"a./b.txt", std::string(2000, 'b')}, {"c/d/e.json", "{}"}});
    const std::string sound = readFile(source / "sound.zip").value();
    Mutator mutator(1);
    for (int round = 0; round < soak(500); ++round) {
        SCOPED_TRACE(round);
        replaceFile(source / "mutated.zip", mutator.bytes(sound));
        try {
            platform::extractZip(source / "mutated.zip", target);
            // Reached only after a successful unpacking. What is left then lies outside the
            // target, while after a failure even a file inside it counts.
            fs::remove_all(target);
        } catch (const std::runtime_error&) {
        }
        ASSERT_EQ(filesUnder(destination.path()), std::vector<Path>());
    }
}

TEST(MutatedSettings, AreTakenOrRefusedWithTheFileNamed) {
    const TempDir folder;
    const Path defaults = packageDir() / "config/settings.json";
    Mutator mutator(1);
    for (int round = 0; round < soak(200); ++round) {
        replaceFile(folder / "mine.json", mutator.text(readFile(defaults).value()));
        try {
            // An exception of any other type is not caught and fails the test.
            platform::Settings(defaults).overlay(folder / "mine.json");
        } catch (const platform::SettingsError& error) {
            EXPECT_NE(std::string_view(error.what()).find("mine.json"), std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace pellow::test
