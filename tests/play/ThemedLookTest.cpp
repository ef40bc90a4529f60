#include "drive/Sight.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/UIGlobals.h"
#include "play/PlayTest.h"
#include "ui/kit/Surface.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/records/Social.h"

namespace pellow::test {
namespace {

using ::testing::Le;

/// How far apart two colours are, in the largest channel.
int distance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class ThemedLook : public PlayTest {
protected:
    /// The colour shown at a point given in shares of the window, from its top left.
    static Color shownAt(Vec2 share) {
        const Bitmap shot = Graphics::instance().screenshot().pixels();
        return shot.at(static_cast<int>(share.x * static_cast<float>(shot.width)),
                       static_cast<int>(share.y * static_cast<float>(shot.height)));
    }

    static Theme lightTheme() {
        Theme theme = UIGlobals::defaultTheme();
        theme.gameBackgroundColor = Color::White;
        theme.gameTopBannerColor = Color::hex(0xF0F0F0);
        theme.gameTopBannerTextColor = Color::Black;
        return theme;
    }
};

TEST_F(ThemedLook, ThemedPagesShowTheirThemeInTheKitsPartsAndFollowAChange) {
    startOnHome(4);
    // Beside the title, and just under the header, clear of the lists.
    constexpr Vec2 Header{0.3F, 0.02F};
    constexpr Vec2 PageTop{0.01F, 0.12F};
    for (const char* screen : {"AchievementsScreen", "CardsCollectionManager", "TourLB"}) {
        SCOPED_TRACE(screen);
        uiGlobals().gameTheme = UIGlobals::defaultTheme();
        play(std::string("open ") + screen + "\nwait 1");
        for (const Theme& theme : {UIGlobals::defaultTheme(), lightTheme()}) {
            uiGlobals().gameTheme = theme;
            EventBusManager::publishEvent(EvtType::ThemeChange);
            game().wait(0.1s);
            const kit::Surface surface = kit::surfaceOf(theme);
            EXPECT_THAT(distance(shownAt(Header), surface.header), Le(3));
            EXPECT_THAT(distance(shownAt(PageTop), surface.backgroundTop), Le(12));
            // Neither the banner's raw colour nor the raw background is left showing.
            EXPECT_NE(distance(shownAt(Header), theme.gameTopBannerColor), 0);
            EXPECT_NE(distance(shownAt(PageTop), theme.gameBackgroundColor), 0);
        }
        game().back();
    }
    uiGlobals().gameTheme = UIGlobals::defaultTheme();
}

TEST_F(ThemedLook, TheCardsStillToWinAndTheirScrollBarTakeTheThemeNotTheNavy) {
    startOnHome(4);
    // Inside the second slot, between its edge and the back of the card; with no cards won, every slot is one still
    // to win.
    constexpr Vec2 SecondSlot{0.3676F, 0.315F};
    // On the scroll bar, at the right edge, below the count of cards.
    constexpr Vec2 Bar{0.988F, 0.3F};
    play("open CardsCollectionManager\nwait 1");
    for (const Theme& theme : {UIGlobals::defaultTheme(), lightTheme()}) {
        uiGlobals().gameTheme = theme;
        EventBusManager::publishEvent(EvtType::ThemeChange);
        game().wait(0.1s);
        EXPECT_THAT(distance(shownAt(SecondSlot), kit::surfaceOf(theme).well), Le(3));
        EXPECT_THAT(distance(shownAt(Bar), kit::surfaceOf(theme).cardEdge), Le(12));
    }
    uiGlobals().gameTheme = UIGlobals::defaultTheme();
}

TEST_F(ThemedLook, AThemedResultsFriendsBoardIsAWellOfItsCard) {
    startOnHome(4);
    for (const Theme& theme : {UIGlobals::defaultTheme(), lightTheme()}) {
        uiGlobals().gameTheme = theme;
        play("open AdNormalLevelCompletionScreen\nwait 3");
        const std::vector<SeenNode> seen = seenNodes();
        const auto board = std::ranges::find(seen, "FriendsBoard", &SeenNode::name);
        ASSERT_NE(board, seen.end());
        // In the middle of the board's lower padding, where no row draws.
        const Rect rect = board->pixelRect();
        const Vec2 size = engine().viewport().windowSize();
        const Color shown = shownAt({(rect.x + rect.width / 2) / size.x, (rect.max().y - 2) / size.y});
        EXPECT_THAT(distance(shown, kit::surfaceOf(theme).well), Le(3));
        popScreen(ScreenType::AdNormalLevelCompletionScreen);
    }
    uiGlobals().gameTheme = UIGlobals::defaultTheme();
}

TEST_F(ThemedLook, AnEmptyBoardsPictureTakesTheThemeOfItsPage) {
    startOnHome(4);
    // Nothing answers; once the player gives up waiting, the board shows its empty picture.
    pushScreen(ScreenType::TourLB, TourLBData{.tourId = 4});
    play("wait 1\n back\n wait 0.5");
    ASSERT_TRUE(game().shows("No times to show yet."));
    const std::vector<SeenNode> seen = seenNodes();
    const auto disc = std::ranges::find_if(seen, [](const SeenNode& one) { return one.name() == "Disc"; });
    ASSERT_NE(disc, seen.end());
    // Inside the disc, clear of its icon.
    const Rect shown = disc->pixelRect();
    const Vec2 window = engine().viewport().windowSize();
    const Vec2 inDisc{(shown.x + shown.width * 0.12F) / window.x, (shown.y + shown.height / 2) / window.y};
    for (const Theme& theme : {UIGlobals::defaultTheme(), lightTheme()}) {
        uiGlobals().gameTheme = theme;
        EventBusManager::publishEvent(EvtType::ThemeChange);
        game().wait(0.1s);
        EXPECT_THAT(distance(shownAt(inDisc), kit::surfaceOf(theme).card), Le(3));
    }
    uiGlobals().gameTheme = UIGlobals::defaultTheme();
}

TEST_F(ThemedLook, TheRaceResultStandsOnTheNavyOfTheRaceScreens) {
    startOnHome(4);
    play("open ColorRaceResultScreen\nwait 2");
    EXPECT_THAT(distance(shownAt({0.02F, 0.02F}), kit::BackgroundTop), Le(12));
}

TEST_F(ThemedLook, AColourFromDataTakesTheKitsNearestTone) {
    const std::pair<Color, kit::Tone> snapped[] = {{Color::hex(0xE0A030), kit::Gold},
                                                   {Color::hex(0xF07090), kit::Red},
                                                   {Color::hex(0x4070E0), kit::Blue},
                                                   {Color::hex(0x30B070), kit::Green}};
    for (const auto& [color, tone] : snapped) {
        EXPECT_EQ(kit::nearestTone(color).face, tone.face);
    }
}

TEST_F(ThemedLook, TextOnAFaceFromDataIsDarkOnlyWhereWhiteWouldNotRead) {
    for (const kit::Tone& tone : {kit::Green, kit::Blue, kit::Violet, kit::Red, kit::Slate}) {
        EXPECT_EQ(kit::inkOn(tone.face), kit::TextColor);
    }
    for (const Color light : {kit::Gold.face, Color::hex(0xF0F0F0), Color::hex(0xFFE08A)}) {
        EXPECT_EQ(kit::inkOn(light), kit::WellColor);
    }
}

}  // namespace
}  // namespace pellow::test
