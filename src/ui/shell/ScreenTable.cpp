// The name and the manners of every kind of screen.
#include <algorithm>

#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

// See ScreenRegistryRow for what each means.
constexpr unsigned Full = 0;
// The flags are separate powers of two, so a row can join them with | and the registry can test
// each bit by itself: Small | Banner is 2 | 8 = 10, which holds bits 2 and 8 and no other. A new
// flag needs the next free bit.
constexpr unsigned Destroy = 1;
// Marks a dialog, which leaves the screens beneath it in view. Without it, ScreensManager takes
// the screen for a page that covers all below it, slides it in from the side and moves the covered
// ones away.
constexpr unsigned Small = 2;
// Ends up as animationOff: ScreensManager then keeps the screen aside for a moment and places it
// without a tween, and on closing it moves the screen away at once.
constexpr unsigned NoAnimation = 4;
// On a dialog this is only a consent: the search for the banner goes on down the stack to the next
// screen. A small screen without it, such as GDPRScreen, hides the banner whatever lies beneath.
constexpr unsigned Banner = 8;
// Ends up as ignoreOffscreening, which keeps a covered screen where it stands when the others
// beneath a page are moved aside.
constexpr unsigned StaysPut = 16;

// The name is a view of a string literal, which lives as long as the program, so the views that
// lookups hand out never dangle. A name built at run time must not be put here.
struct Entry {
    ScreenType type;
    std::string_view name;
    unsigned flags;
};

// Both lookups and the registry's rows are drawn from this one list. Types and names must each be
// unique, since a search stops at the first match and would never reach a second one.
constexpr Entry Table[] = {
    {ScreenType::GridSelector, "GridSelector", Full},
    {ScreenType::SaveLevel, "SaveLevel", Small | Banner},
    {ScreenType::LDMenu, "LDMenu", Full},
    {ScreenType::FriendsHavingPacks, "FriendsHavingPacks", Full},
    {ScreenType::FriendsPacks, "FriendsPacks", Full},
    {ScreenType::MyPacks, "MyPacks", Full},
    {ScreenType::MyLevels, "MyLevels", Full},
    {ScreenType::LDLeaderboard, "LDLeaderboard", Full},
    {ScreenType::LevelShare, "LevelShare", Small | Banner},
    {ScreenType::InfoDialog, "InfoDialog", Small | Banner},
    {ScreenType::InfoDialogSmall, "InfoDialogSmall", Small | Banner},
    {ScreenType::InputDialogSmall, "InputDialogSmall", Small | Banner},
    {ScreenType::ChoiceDialog, "ChoiceDialog", Small | Banner},
    {ScreenType::ChoiceDialogSmall, "ChoiceDialogSmall", Small | Banner},
    {ScreenType::ChoiceDialogSmallSingleBtn, "ChoiceDialogSmallSingleBtn", Small | Banner},
    {ScreenType::GDPRScreen, "GDPRScreen", Small},
    {ScreenType::ChoiceDialogTallTwoBtns, "ChoiceDialogTallTwoBtns", Small | Banner},
    {ScreenType::Loader, "Loader", Small | Banner},
    {ScreenType::FbLoader, "FbLoader", Small | Banner},
    {ScreenType::FBScreen, "FBScreen", Small | Banner},
    {ScreenType::TournamentMenu, "TournamentMenu", Full},
    {ScreenType::TourLB, "TourLB", Full},
    {ScreenType::Help, "Help", Small},
    {ScreenType::AdsPopup, "AdsPopup", Small},
    {ScreenType::GameInfoDialog, "GameInfoDialog", Small | Banner},
    {ScreenType::VideoAd, "VideoAd", Small | Banner},
    {ScreenType::StageCompletion, "StageCompletion", Small | Banner | Destroy},
    {ScreenType::NormalLevelCompletionScreen, "NormalLevelCompletionScreen", Small | Banner | Destroy},
    {ScreenType::DailyChallengeLevelCompletion, "DailyChallengeLevelCompletion", Small | Banner | Destroy},
    {ScreenType::AdNormalLevelCompletionScreen, "AdNormalLevelCompletionScreen", Small | Banner | Destroy},
    {ScreenType::NormalLeaderBoard, "NormalLeaderBoard", Full},
    {ScreenType::AchievementsScreen, "AchievementsScreen", Full},
    {ScreenType::FriendsLeagueScreen, "FriendsLeagueScreen", Full},
    {ScreenType::GiftsManager, "GiftsManager", Full},
    {ScreenType::DailyRewardScreen, "DailyRewardScreen", Small | Banner},
    {ScreenType::DailyRewardManager, "DailyRewardManager", Full},
    {ScreenType::SettingScreen, "SettingScreen", Full},
    {ScreenType::AboutScreen, "AboutScreen", Full},
    {ScreenType::ShopManager, "ShopManager", Full},
    {ScreenType::PublicPolicy, "PublicPolicy", Full},
    {ScreenType::Profile, "Profile", Full},
    {ScreenType::DailyChallengeScreen, "DailyChallengeScreen", Full},
    {ScreenType::DailyChallengeLBScreen, "DailyChallengeLBScreen", Full},
    {ScreenType::CardsCollectionManager, "CardsCollectionManager", Full},
    {ScreenType::CardShowScreen, "CardShowScreen", Small | Banner},
    {ScreenType::OfferScreen, "OfferScreen", Small | Banner},
    {ScreenType::OfferWallManager, "OfferWallManager", Small | Banner},
    {ScreenType::OutOfTimeScreen, "OutOfTimeScreen", Small | Banner},
    {ScreenType::PowerupBuyScreen, "PowerupBuyScreen", Small | Banner},
    {ScreenType::VideoAdStatusBack, "VideoAdStatusBack", Small | Banner},
    {ScreenType::GameRestartScreen, "GameRestartScreen", Small | Banner},
    {ScreenType::LifeBuyScreen, "LifeBuyScreen", Small | Banner},
    {ScreenType::NoMoreLifeScreen, "NoMoreLifeScreen", Small | Banner},
    {ScreenType::PauseScreen, "PauseScreen", Small | Banner},
    {ScreenType::OutOfMovesScreen, "OutOfMovesScreen", Small | Banner},
    {ScreenType::AdBreakScreen, "AdBreakScreen", Small | Destroy},
    {ScreenType::RateUsScreen, "RateUsScreen", Small | Banner},
    {ScreenType::SkipLevelInfoScreen, "SkipLevelInfoScreen", Small | Banner},
    {ScreenType::DevMenu, "DevMenu", Full},
    {ScreenType::MoreGamesScreen, "MoreGamesScreen", Full},
    {ScreenType::DevDBScreen, "DevDBScreen", Full},
    {ScreenType::GoogleSignInTest, "GoogleSignInTest", Full},
    {ScreenType::NotificationRewardScreen, "NotificationRewardScreen", Small | Banner},
    {ScreenType::ReviewUsScreen, "ReviewUsScreen", Small | Banner},
    {ScreenType::MetaVerseManager, "MetaVerseManager", Destroy},
    {ScreenType::MetaDisplayScreen, "MetaDisplayScreen", Destroy},
    {ScreenType::MetaDisplayScreenNew, "MetaDisplayScreenNew", Destroy},
    {ScreenType::DevConsoleLog, "DevConsoleLog", Full},
    {ScreenType::NameAndAvatarSelectionScreen, "NameAndAvatarSelectionScreen", Small},
    {ScreenType::DCstageCompletionScreen, "DCstageCompletionScreen", Small | Banner | Destroy},
    {ScreenType::NewLevelsScreen, "NewLevelsScreen", Small | Banner},
    {ScreenType::ColorRaceOptInScreen, "ColorRaceOptInScreen", Small | Destroy},
    {ScreenType::ColorRaceMainScreen, "ColorRaceMainScreen", Destroy},
    {ScreenType::ColorRaceResultScreen, "ColorRaceResultScreen", Small | Destroy},
    {ScreenType::ColorRaceDevControls, "ColorRaceDevControls", Destroy},
};

}  // namespace

// Searches the table from the front by type. A type without a row gives an empty view rather than
// an error, so the caller has to allow for that.
std::string_view screenName(ScreenType type) {
    const auto* entry = std::ranges::find(Table, type, &Entry::type);
    // A failed search yields the end of the array, not null, so it is compared with the end before
    // anything is read through it.
    return entry == std::end(Table) ? std::string_view() : entry->name;
}

// The inverse of screenName. The match is exact and minds the case: "Help" is found, while "help"
// gives nullopt.
std::optional<ScreenType> ScreenRegistry::typeNamed(std::string_view name) {
    const auto* entry = std::ranges::find(Table, name, &Entry::name);
    return entry == std::end(Table) ? std::nullopt : std::optional(entry->type);
}

// Spreads each row's bits into the named fields that ScreensManager reads. The factory, obj, is
// not set here, and registerScreen fills it only while it is empty.
ScreenRegistry::ScreenRegistry() {
    for (const Entry& entry : Table) {
        const auto has = [&](unsigned flag) { return (entry.flags & flag) != 0; };
        // StageCompletion, with Small | Banner | Destroy = 2 | 8 | 1 = 11, gets destroyIt,
        // isSmallScreen and isBannerAdON as true and the other two as false. Designated
        // initializers must keep the order in which the row declares its fields.
        rows_.push_back({.type = entry.type,
                         .destroyIt = has(Destroy),
                         .isSmallScreen = has(Small),
                         .animationOff = has(NoAnimation),
                         .isBannerAdON = has(Banner),
                         .ignoreOffscreening = has(StaysPut)});
    }
}

}  // namespace pellow
