#include "drive/Gallery.h"
#include "play/PlayTest.h"

namespace pellow::test {
namespace {

class GalleryTest : public PlayTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(GalleryTest, EverySceneAndScreenOpensWithItsTextsWhole) {
    start().resize(Gallery::WindowSizes[GetParam()]);
    EXPECT_EQ(Gallery(game()).tour(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(WindowSize, GalleryTest, ::testing::Range<std::size_t>(0, Gallery::WindowSizes.size()));

}  // namespace
}  // namespace pellow::test
