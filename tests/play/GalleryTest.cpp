#include "drive/Gallery.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"

namespace pellow::test {
namespace {

/// A window of the gallery's, named by its shape.
struct WindowShape {
    const char* name;
    Vec2 size;
};

void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}

const WindowShape WindowShapes[] = {{"Ratio9to16", Gallery::WindowSizes[0]},
                                    {"Ratio9to20", Gallery::WindowSizes[1]},
                                    {"Ratio3to4", Gallery::WindowSizes[2]}};
static_assert(std::size(WindowShapes) == Gallery::WindowSizes.size());

class GalleryTest : public PlayTest, public ::testing::WithParamInterface<WindowShape> {};

TEST_P(GalleryTest, EverySceneAndScreenOpensWithItsTextsWhole) {
    start().resize(GetParam().size);
    EXPECT_EQ(Gallery(game()).tour(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, GalleryTest, ::testing::ValuesIn(WindowShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The lives' dialog shows the countdown and the buying buttons only while a life is missing. A life that comes back
// between two openings changes the card, which says nothing of how the window reached its shape.
class GalleryReopeningTest : public PlayTest {};

TEST_F(GalleryReopeningTest, ComparesOnlyOpeningsOfADialogThatShowTheSame) {
    start().resize(Gallery::WindowSizes[2]);
    Gallery gallery(game());
    const TimeSpan interval = std::chrono::minutes(globals().lifeUnlockInterval);
    globals().userProfile->lives = 4;
    AppManager::instance().updateUserProfile(globals().userProfile);
    prefs().setDate("LifeUnlockTime", DateTime::now() - interval + 5s);

    play("open NoMoreLifeScreen \n wait 2.5");
    ASSERT_TRUE(game().shows("Next life in:"));
    EXPECT_EQ(gallery.reopeningFault("open NoMoreLifeScreen", 2.5s), std::nullopt);
    EXPECT_TRUE(game().shows("Full"));
}

}  // namespace
}  // namespace pellow::test
