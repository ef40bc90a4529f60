/*
 * Holds the English wording of the game as compile-time constants, grouped by the screen or dialog
 * that shows them. Each constant is a plain C string pointer; being inline, it is one object for
 * the whole program and needs no start-up initialisation. Wording is compared by content, not by
 * pointer, because equal literals need not share an address. Texts with a placeholder are
 * templates and read wrongly until it is replaced. Line breaks are part of the wording, and the
 * two nested namespaces let short names such as `title` stand without clashing.
 */
#pragma once

#include <string>

/// The texts that several screens share. An "xxx" is a placeholder that the caller replaces.
namespace pellow::Texts {

// General words.
inline constexpr auto ok = "OK";
// Dialogs in PolicyContents have their own "Cancel" and "Confirm" constants, so a change here does
// not reach them.
inline constexpr auto cancel = "Cancel";
inline constexpr auto save = "Save";
// The prefix is needed because `new` is a C++ keyword. ldSaveLevelMsg1 quotes this label, so the
// two change together.
inline constexpr auto strNew = "New";
// ldHelpText names this menu entry word for word; renaming it here alone would send players
// looking for an entry that is gone.
inline constexpr auto testLevel = "Test Level";
inline constexpr auto retry = "Retry";
inline constexpr auto reset = "Reset";
inline constexpr auto view = "View";
inline constexpr auto play = "Play";
inline constexpr auto leaderboard = "Leaderboard";
inline constexpr auto newLevel = "New Level";
// These labels carry no colon or trailing space. Code that puts a date or a name after one adds
// the separator, or "Updated on" and "2020" become "Updated on2020".
inline constexpr auto updatedOn = "Updated on";
inline constexpr auto createdOn = "Created on";
inline constexpr auto designedBy = "Designed By";
inline constexpr auto share = "Share";
inline constexpr auto postOnFB = "Post on FB";
inline constexpr auto myGameLevel = "My Game Level";
inline constexpr auto myDesignedLevel = "My Designed Level";
inline constexpr auto loginWithFB = "Login with FB";
inline constexpr auto welcome = "Welcome";
inline constexpr auto welcomeBack = "Welcome back";
inline constexpr auto welcomeTitle = "Welcome";
inline constexpr auto helpTitle = "HELP";
inline constexpr auto loaderTitle = "Loading...";
inline constexpr auto errorTitle = "Error";
inline constexpr auto noLevelTitle = "No Level";
// A general notice that there is nothing to show. It is not PolicyContents::noDataText, which
// tells the player that their data was deleted.
inline constexpr auto noData = "No data is available.";
inline constexpr auto noDataTitle = "Info";
inline constexpr auto tourStartTitle = "Tournament";
inline constexpr auto tourStartText = "Tournament has been started.";
// Shares its name with the C library function `exit`. Written as Texts::exit it is unambiguous;
// after a using-directive for this namespace the bare name could mean either.
inline constexpr auto exit = "Exit";
inline constexpr auto level = "Level";
inline constexpr auto levels = "Levels";

// Messages.
inline constexpr auto lbFbLoginMsg = "Login with Facebook to see your Friend's Ranking.";
inline constexpr auto fbLoginTitle = "Fcaebook Login";
inline constexpr auto fbLoginFailTitle = "Facebook Login Failed";
inline constexpr auto fbLoginFailMsg = "Oops! Something went wrong :( \n Please, try again.";
// Puts the cause on the server and asks the player to wait, whereas noInternetMsg asks them to
// check their own connection. Choosing the wrong one sends the player after the wrong remedy.
inline constexpr auto serverBusyMsg = "Server is Busy at the Moment :(\n Please, try after a few Minutes.";
// Promises that the device is unchanged, so it is true only if it is shown before anything from
// the account has been written locally.
inline constexpr auto unreadableProfileMsg =
    "The progress saved for this account cannot be read.\nNothing has changed on this device.";
inline constexpr auto noInternetMsg =
    "There Seems to be a Connectivity Issue.\nPlease, check your Internet Connection and try again.";
/// A sign-in whose account this device's saved game did not take, which leaves the guest as they were.
inline constexpr auto signInNotStoredMsg = "The saved game could not be changed, so you were not signed in.";
// The limit itself is allowed: with 3 in the placeholder, a name of 3 characters passes and one of
// 2 does not.
inline constexpr auto inputDlgMinSizeErrorMsg = "Name should have at least xxx characters";
// Inclusive as well: with 12 in the placeholder, 12 characters pass and 13 do not.
inline constexpr auto inputDlgMaxSizeErrorMsg = "Name should not have more than xxx characters";
inline constexpr auto inputDlgInvalidErrorMsg = "This value is invalid";
inline constexpr auto shareTitle = "Pellow Puzzle";
// Speaks of a link below and ends in a line break, so a link appended directly starts on its own
// line. shareTextGame follows the same pattern.
inline constexpr auto shareText = "I LOVE This New Puzzle Game.\nInstall from Below Link & let's PLAY!\n";
inline constexpr auto shareTextGame = "My New Best Game. Install from Below Link & Lets Play Free NOW!\n";

// The level designer.
inline constexpr auto ldMenuTitle = "DESIGNER";
inline constexpr auto ldBtnDesignNewLevel = "Design New Level";
inline constexpr auto ldBtnFriendsPacks = "Friends' Packs";
inline constexpr auto ldBtnMyPacks = "My packs";
// The bullets are typed by hand as a hyphen and three spaces, unlike ldHelpText, which aligns its
// bullets with tags.
inline constexpr auto ldFirstTimeMsg =
    "-   Create your own game packs\n-   Share them with your friends\n-   Press help for more info";
inline constexpr auto ldGridSelectorTitle = "GRID SELECTION";
inline constexpr auto ldGridSelectorMsg = "Please select Level grid size";
inline constexpr auto ldRows = "Rows";
inline constexpr auto ldCols = "Columns";
inline constexpr auto ldFillAllToast = "Please fill all the boxes";
// True only for a player's first design, so the caller has to know that no earlier one exists.
inline constexpr auto ldFirstDesignMsg = "WOW! You have Designed your first Level. \nSave it now.";
inline constexpr auto ldSaveLevelTitle = "Save Level";
inline constexpr auto ldSaveLevelMsg2 = "Select a pack to save level";
inline constexpr auto ldDropdownLabel = "Select pack name";
inline constexpr auto ldSelectPackToast = "Please select a pack first";
inline constexpr auto ldNewPackTitle = "Pack Name";
inline constexpr auto ldNewPackPlaceHolder = "Pack name";
inline constexpr auto friendsTitle = "FRIENDS";
// Means that no friend has a pack to list; fpNoLevelInPackMsg is for a pack that exists but holds
// no levels.
inline constexpr auto fpNoFriendsHavingPacksMsg = "No designed packs from your friends yet.\nInvite them to join you.";
inline constexpr auto fpNoLevelInPackMsg = "This pack is empty";
inline constexpr auto friendsPacksTitle = "FRIEND'S PACKS";
inline constexpr auto myPacksTitle = "MY PACKS";
inline constexpr auto mpNoPackMsg = "You have created no Level packs yet. \nCreate some new Levels now.";
inline constexpr auto myLevelsTitle = "MY LEVELS";
// The player's own empty pack invites them to add levels. The friend's version,
// fpNoLevelInPackMsg, leaves that out, since a visitor cannot fill it.
inline constexpr auto mpNoLevelsMsg = "This pack is empty. \n Create some new Levels now.";
// Screen titles are stored in capitals rather than converted when shown, so the heading and the
// mixed-case ldPackLeaderboard are two constants to keep in step.
inline constexpr auto ldPackLeaderboardTitle = "PACK LEADERBOARD";
inline constexpr auto ldLevelLeaderboard = "Level Leaderboard";
inline constexpr auto ldPackLeaderboard = "Pack Leaderboard";
// Covers the whole pack: a friend who solved 9 of its 10 levels does not count here, but can still
// appear for a single level, where ldNoFriendsPlayedLevelMsg applies.
inline constexpr auto ldNoFriendsPlayedWholePackMsg = "None of your friends have played all the levels in this pack.";
inline constexpr auto ldNoFriendsPlayedLevelMsg = "None of friends have played this level";
// The placeholder takes the name of the ranking. The closing line break leaves room for text
// appended after it, which ldShareText does not do.
inline constexpr auto ldLBShareText = "Checkout the ranking in xxx.\nCan you beat their time?\n";
inline constexpr auto ldShareText =
    "Checkout my new Designed level. Play it to compete with my friends.\n\nDownload Pellow now. Available on AppStore "
    "and PlayStore.";
inline constexpr auto ldSaveLevelMsg1 =
    "Select 'New' to create a new pack or select an existing pack to save your level.";
inline constexpr auto ldLevelLeaderboardTitle = "LEVEL LEADERBOARD";
// Needs a text view that understands these rich-text tags; elsewhere they would appear as typed.
// The indent keeps wrapped lines clear of the bullet, and the nobr pair keeps the menu entry on
// one line. Adjacent literals are joined without a break, so each item ends in its own "\n\n", and
// a tag opened in one literal may close in the next. The bullet is not ASCII, so the file's
// encoding has to be preserved.
inline constexpr auto ldHelpText =
    "\n    <b>¤</b><indent=120>Touch and drag your finger on any of the boxes to draw a line. </indent>\n\n"
    "<b>¤</b><indent=120>Start from an empty box to draw another line. </indent>\n\n"
    "    <b>¤</b><indent=120>Touch and drag an existing line to adjust it. </indent>\n\n"
    "    <b>¤</b><indent=120><b>Intersect</b> two different colored lines to create a <b>Bridge</b>. </indent>\n\n"
    "    <b>¤</b><indent=120><b>Fill all the boxes</b> in the grid. Try to avoid any unnecessary turns in order to do "
    "so. </indent>\n\n"
    "    <b>¤</b><indent=120>Test your finished level by selecting <b><nobr>Test Level</nobr></b> from drop down menu. "
    "</indent>\n\n"
    "    <b>¤</b><indent=120>Once tested, <b>save</b> your Level in a pack. </indent>\n\n"
    "    <b>¤</b><indent=120><b>Publish</b> the packs so your friends can play the levels you created. </indent>";

/// The praise for a solved level, separated by commas.
inline constexpr auto levelEndMsgs =
    "Cool,Nice,Tip-Top,Neat,Ace Player,Well Done,Nifty,Carry On,Proud,Swell,Keen,Great "
    "Job,Amazing,Incredible,Top-Ranking,Wonderful,Stunning,Posh,Awesome,Marvelous,Extraordinary,Remarkable,Splendid,"
    "Ideal,Excelling,Superb,Massive,Monumental,Awe-Inspiring,Eloquent,Grand Dotter,Majestic ,Momentous";

/// The countries whose players get the privacy flow, separated by commas. A setting.
std::string euCountriesList();

/// The labels of the profile screen.
namespace ProfileTexts {
// Names here hide those of the enclosing namespace, so inside ProfileTexts a bare name is looked
// up here first and in Texts after that.
inline constexpr auto title = "Profile";
inline constexpr auto rank = "Rank";
inline constexpr auto league = "League";
inline constexpr auto playerStats = "Player Stats";
inline constexpr auto levelsCompleted = "Levels";
inline constexpr auto stagesCompleted = "Stages";
inline constexpr auto friends = "Friends";
inline constexpr auto challengesPlayed = "Challenges";
inline constexpr auto dailyRewards = "Rewards";
inline constexpr auto challengesWon = "Challenges Won";
inline constexpr auto daily = "Daily";
inline constexpr auto enterName = "Enter Name";
inline constexpr auto achievements = "Achievements";
inline constexpr auto achievementsClaimed = "Achievements Claimed";
inline constexpr auto lblTour = "Tournaments";
inline constexpr auto tournamentsCompleted = "Tournaments Completed";
// These four names carry no number or order of their own; the code that selects one decides which
// value each stands for.
inline constexpr auto rookie = "Rookie";
inline constexpr auto intern = "Intern";
inline constexpr auto pro = "Pro";
inline constexpr auto master = "Master";
}  // namespace ProfileTexts

/// The privacy and consent dialogs.
namespace PolicyContents {
inline constexpr auto requestTitle = "Request Your Data";
// Describes a file that the player shares themselves; requestMailSubject and requestMailText word
// a request by mail instead.
inline constexpr auto requestInfoText =
    "Once you confirm, your data will be fetched and exported into a file.\nYou can then easily share it.";
inline constexpr auto requestYesBtn = "Confirm";
inline constexpr auto requestNoBtn = "Cancel";
inline constexpr auto requestMailSubject = "Request for Pellow Game Data";
inline constexpr auto requestMailText = "Kindly, E-mail me Pellow game data.";
inline constexpr auto deleteTitle = "Delete Your Data";
// Commits the game to three things: data removed on the device, data removed on the servers, and
// no play until a reinstall. UIGlobals::gameBlockedKey records the last of these, and noDataText
// is worded for that state.
inline constexpr auto deleteInfoText =
    "BEWARE! This will permanently delete all your game data from the game and its servers.\nYou will not be able to "
    "play the game, until you reinstall it. \nPlease, confirm if you want to delete your data permanently.";
inline constexpr auto deleteYesBtn = "Confirm";
inline constexpr auto deleteNoBtn = "Cancel";
/// Once the cloud has deleted the document, a step on this device that fails leaves the deletion to its next start.
inline constexpr auto deleteUnfinishedText =
    "Your data has been deleted from the game's servers, but this device could not delete all of it.\nThe deletion "
    "will be tried again when the game next starts.";
inline constexpr auto hideTitle = "Hide Your Data";
// Hiding works both ways: the player also loses sight of their own scores. showInfoText promises
// the reverse, so the two are edited together.
inline constexpr auto hideInfoText =
    "Your Profile visibility will be hidden from all the game users.\nNeither you nor anyone else will be able to view "
    "your scores in game leaderboards.\nPlease, confirm if you want to hide your data.";
inline constexpr auto hideYesBtn = "Confirm";
inline constexpr auto hideNoBtn = "Cancel";
inline constexpr auto showTitle = "Show Your Data";
inline constexpr auto showInfoText =
    "Your Profile will be visible to all users in game Leaderboards.\nYou will also be able to view your scores in "
    "game leaderboards now.\nPlease, confirm if you want to show your data.";
inline constexpr auto showYesBtn = "Confirm";
// Names the action, not the present state: a player who is visible needs this label, and one who
// is hidden needs mainShowBtn. The consent titles below work the same way.
inline constexpr auto mainHideBtn = "Hide My Data";
inline constexpr auto mainShowBtn = "Show My Data";
inline constexpr auto consentStatusTitle = "Consent Status";
inline constexpr auto consentTurnONTitle = "Turn On Ads Consent";
inline constexpr auto consentTurnOFFTitle = "Turn Off Ads Consent";
inline constexpr auto consentStatusTurnONBtn = "Confirm";
inline constexpr auto consentStatusTurnOFFBtn = "Confirm";
inline constexpr auto consentTurnONInfoText =
    "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you receive high "
    "quality content that is relevant to you.";
// Opens with the same sentence as consentTurnONInfoText, so a change to what is shared belongs in
// both.
inline constexpr auto consentTurnOFFInfoText =
    "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you receive high "
    "quality content that is relevant to you. Do you realy want to turn it OFF?\nNote: Consent status does not affect "
    "the number of advertisements you will see, only content.\nThank You.";
inline constexpr auto noDataText =
    "Your game data has been deleted permanently as per your request.\nIn order to play the game again, please "
    "un-install and re-install the game.\nThank You.";
}  // namespace PolicyContents

}  // namespace pellow::Texts
