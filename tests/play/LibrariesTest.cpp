#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/local/LocalHttp.h"
#include "platform/local/LocalPlatform.h"
#include "play/PlayTest.h"

namespace pellow::test {
namespace {

// Each library linked to the game is loaded at every start, needed or not. These are opened when first used.
TEST(Libraries, ThoseOpenedWhenFirstUsedAreNotLoadedAtTheStart) {
    // The check runs in a process of its own, started afresh, in which nothing has been used yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int loaded = 0;
            for (const char* name : {"libSDL2_image-2.0.so.0", "libzip.so.4", "libcrypto.so.3", "libcurl.so.4",
                                     "libfreetype.so.6", "libharfbuzz.so.0"}) {
                if (dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) {
                    std::fprintf(stderr, "%s is loaded\n", name);
                    ++loaded;
                }
            }
            std::exit(loaded);
        },
        testing::ExitedWithCode(0), "");
}

class LibrariesTest : public PlayTest {};

// The default settings name no real host, so the services' requests are all answered in process.
TEST_F(LibrariesTest, TheNetworkLibraryStaysClosedWhileOnlyTheSitesInProcessAreAsked) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            startOnHome(3);
            game().wait(3s);
            const int requests = platform::LocalPlatform::instance().localHttp().requestCount();
            const bool loaded = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
            std::fprintf(stderr, "%d requests, the library %s\n", requests, loaded ? "loaded" : "not loaded");
            std::exit(requests > 0 && !loaded ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pellow::test
