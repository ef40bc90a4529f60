#include "engine/draw/Fonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"

namespace pellow {
namespace {

// The font libraries are opened when the first fonts are made rather than loaded with the game, so a start without
// them must still stop at once, and say which is missing, as the system's loader did.
TEST(Fonts, CannotBeMadeWithoutAFontLibraryAndNameIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* library : {"libfreetype.so.6", "libharfbuzz.so.0"}) {
        // The loader takes the first file by the name that it finds, and an empty one cannot be opened. The check
        // runs in a process started afresh, which reads where to look for libraries as it starts.
        const test::TempDir folder;
        std::ofstream(folder / library).flush();
        const char* before = std::getenv("LD_LIBRARY_PATH");
        const std::string previous = before ? before : "";
        setenv("LD_LIBRARY_PATH", (folder.path().string() + (before ? ":" + previous : "")).c_str(), 1);
        EXPECT_EXIT(
            {
                try {
                    const Fonts fonts;
                } catch (const std::runtime_error& error) {
                    std::fputs(error.what(), stderr);
                    std::exit(1);
                }
                std::exit(0);
            },
            testing::ExitedWithCode(1), std::string("^No text can be drawn without the font libraries: .*") + library)
            << library;
        if (before) {
            setenv("LD_LIBRARY_PATH", previous.c_str(), 1);
        } else {
            unsetenv("LD_LIBRARY_PATH");
        }
    }
}

}  // namespace
}  // namespace pellow
