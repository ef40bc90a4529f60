/*
 * Names the numbers and texts used as codes, one namespace for each kind, and holds no logic. The
 * numeric codes are all plain int and many values recur between groups, so the compiler accepts a
 * code of the wrong group, and a bare number means something only together with the field it came
 * from. The texts are const char pointers: compare them by content, for example through
 * std::string_view, since == between two pointers compares addresses. As values may already be
 * stored, changing one changes how existing data reads; a new meaning needs a number that its
 * group does not use yet.
 */
#pragma once

namespace pellow {

// The codes that rows, stored settings and cloud documents carry. They are plain numbers and texts rather than
// enumerations, because a stored value may be one that this version does not know.

/// Yes and no. Both are truthy, and a default record holds 0, which is neither.
namespace Status {
// Compare with YES or NO by name. A plain truth test takes NO for a yes, and a test for "not YES"
// also catches the 0 of a default record.
inline constexpr int YES = 100;
inline constexpr int NO = -100;
}  // namespace Status

namespace GamePlayMode {
// These say how a level is being played, not which puzzle it is; that is LevelType. The two are
// separate numbers and cannot stand in for each other.
inline constexpr int NORMAL = 100;
inline constexpr int FRIEND_CHALLENGE = 200;
inline constexpr int DAILY_CHALLENGE = 300;
inline constexpr int FRIEND_DESIGNED_LEVELS = 400;
inline constexpr int TEST_DESIGNED_LEVELS = 500;
inline constexpr int OWN_DESIGNED_LEVELS = 600;
inline constexpr int TOURNAMENT = 700;
}  // namespace GamePlayMode

namespace GameLevelStatus {
// The codes rise from FREEZE to COMPLETED, with FREEZE below zero. A test for "less than PLAYING"
// therefore takes in both FREEZE and PENDING, and a record left at 0 reads as PENDING.
inline constexpr int FREEZE = -50;  ///< Not yet finished.
inline constexpr int PENDING = 0;
inline constexpr int PLAYING = 50;  ///< Left without a score.
inline constexpr int COMPLETED = 100;
}  // namespace GameLevelStatus

namespace LevelType {
// These differ from the scene numbers for the same games: the maze is 30 here and 8 as
// GameScenes::MazeGame, so one has to be mapped to the other.
inline constexpr int Vemmos = 10;    ///< The line puzzle.
inline constexpr int MiniGame = 20;  ///< The number-order game.
inline constexpr int Maze = 30;
}  // namespace LevelType

namespace DifficultyLevel {
// The values rise with difficulty, so they can be compared by size. SkillLevel uses the same four
// numbers, and a mix-up of the two goes unnoticed by the compiler.
inline constexpr int EASY = 10;
inline constexpr int MEDIUM = 20;
inline constexpr int HARD = 30;
inline constexpr int EXTREME = 40;
}  // namespace DifficultyLevel

namespace SkillLevel {
// Also in rising order: a test for at least PRO, 30, takes in PRO and MASTER.
inline constexpr int ROOKIE = 10;
inline constexpr int INTERN = 20;
inline constexpr int PRO = 30;
inline constexpr int MASTER = 40;
}  // namespace SkillLevel

/// The numbers of the scenes.
namespace GameScenes {
// Runs from 0 without gaps, and 0 is a real scene: a number left at its default means Splash, not
// "no scene".
inline constexpr int Splash = 0;
inline constexpr int Home = 1;
inline constexpr int Levels = 2;
inline constexpr int Game = 3;
inline constexpr int DailyChallenges = 4;
inline constexpr int Empty = 5;
inline constexpr int Tournament = 6;
inline constexpr int MiniGame = 7;
inline constexpr int MazeGame = 8;
inline constexpr int LevelDesigner = 9;
}  // namespace GameScenes

/// The level designer's screens, as UINavigationInfo::screen carries them.
namespace ScreenName {
// Starts at 10, clear of the scene numbers 0 to 9, so a value from one group never equals one from
// the other.
inline constexpr int LDMenu = 10;
inline constexpr int LDGridSelector = 11;
inline constexpr int LDDesigner = 12;
inline constexpr int LDFriendsHavingPacks = 13;
inline constexpr int LDFriendsPacks = 14;
inline constexpr int LDMyPacks = 15;
inline constexpr int LDMyLevels = 16;
}  // namespace ScreenName

/// The place the player is in: reported when a screen opens, and used to pick popups.
namespace SceneTypes {
// The texts, not the names, are what gets reported and compared, so renaming a constant is
// harmless while editing its text is not.
inline constexpr auto HOME = "HOME";
inline constexpr auto LEVEL_BROWSER = "LEVEL_BROWSER";
inline constexpr auto FRIEND_CHALLENGE = "FRIEND_CHALLENGE";
inline constexpr auto DAILY_CHALLENGE = "DAILY_CHALLENGE";
inline constexpr auto GAME_PACKS = "GAME_PACKS";
inline constexpr auto USER_PROFILE = "USER_PROFILE";
inline constexpr auto FRIEND_PROFILE = "FRIEND_PROFILE";
inline constexpr auto INBOX = "INBOX";
inline constexpr auto SETTINGS = "SETTINGS";
inline constexpr auto SHOP = "SHOP";
inline constexpr auto MORE_GAMES = "MORE_GAMES";
inline constexpr auto STAGE_LEADERBOARD = "STAGE_LEADERBOARD";
inline constexpr auto LEVEL_LEADERBOARD = "LEVEL_LEADERBOARD";
inline constexpr auto DAILY_CHALLENGE_LEADERBOARD = "DAILY_CHALLENGE_LEADERBOARD";
inline constexpr auto FRIEND_CHALLENGE_LEADERBOARD = "FRIEND_CHALLENGE_LEADERBOARD";
inline constexpr auto SPLASH = "SPLASH";
inline constexpr auto FRIEND_STANDINGS = "FRIEND_STANDINGS";
inline constexpr auto GIFTS_INBOX = "GIFTS_INBOX";
inline constexpr auto GIFTS_SEND = "GIFTS_SEND";
inline constexpr auto GIFTS_REQUEST = "GIFTS_REQUEST";
inline constexpr auto DAILY_REWARD = "DAILY_REWARD";
inline constexpr auto ABOUT = "ABOUT";
inline constexpr auto WEEKLY_LEADERBOARD = "WEEKLY_LEADERBOARD";
inline constexpr auto LAST_WEEK_LEADERBOARD = "LAST_WEEK_LEADERBOARD";
inline constexpr auto DAILY_LEADERBOARD = "DAILY_LEADERBOARD";
inline constexpr auto GAME_UI = "GAME_UI";
inline constexpr auto TOURNAMENT = "TOURNAMENT";
// Here text and name differ: a search through reported values has to look for GAME_COMPLETED.
inline constexpr auto STAGE_COMPLETED = "GAME_COMPLETED";
}  // namespace SceneTypes

namespace LoginTypes {
// No login is a text of its own rather than an empty one, so a test for emptiness does not
// recognise it.
inline constexpr auto Non = "NA";
inline constexpr auto Facebook = "FB";
inline constexpr auto Apple = "APPLE";
inline constexpr auto Google = "GOOGLE";
}  // namespace LoginTypes

namespace DailyChallengeStatus {
// PENDING, 50 and 100 match the numbers of GameLevelStatus, but the negative code does not: -100
// here, -50 for FREEZE there.
inline constexpr int PENDING = 0;
inline constexpr int INPROGRESS = 50;
inline constexpr int COMPLETE = 100;
inline constexpr int ABANDONED = -100;
}  // namespace DailyChallengeStatus

namespace ChallengeStatus {
inline constexpr int ACTIVE = 100;
// There are two finished codes beside COMPLETED. Code that asks whether a challenge is still
// running should compare with ACTIVE, since a test for FINISHED alone misses 110.
inline constexpr int FINISHED_TIMEOVER = 110;
inline constexpr int FINISHED = 111;
inline constexpr int COMPLETED = 200;
}  // namespace ChallengeStatus

namespace ParticipantStatus {
inline constexpr int PENDING = 0;
inline constexpr int PLAYING = 50;
// ABANDONED is -90 here but -100 in DailyChallengeStatus, where this group has DISQUALIFIED.
// COMPLETED is 111, the number that ChallengeStatus gives to FINISHED. Never copy a status from
// one group to another without mapping it.
inline constexpr int ABANDONED = -90;
inline constexpr int DISQUALIFIED = -100;
inline constexpr int COMPLETED = 111;
}  // namespace ParticipantStatus

namespace TournamentState {
// The numbers grow from one state to the next in the order listed. The three closed states lie at
// 9000 and above, so a comparison with CLOSED alone misses the two that speak of results.
inline constexpr int NON_SCHEDULED = 10;
inline constexpr int SCHEDULED = 100;
inline constexpr int INP = 1000;          ///< In progress.
inline constexpr int CLOSED_RTBA = 9000;  ///< Closed, results to be announced.
inline constexpr int CLOSED_RA = 9900;    ///< Closed, results announced.
inline constexpr int CLOSED = 9999;
}  // namespace TournamentState

namespace DailyLeaderBoardTypes {
// The numbers have gaps, so they serve as keys and not as indices into an array.
inline constexpr int DAILY = 1;
inline constexpr int CURRENTWEEK = 5;
inline constexpr int LASTWEEK = 7;
}  // namespace DailyLeaderBoardTypes

namespace LeaderBoardTypes {
// GLOBAL and FRIENDS have the same values in LevelBestScorerTypes; from 30 on the codes exist only
// in this group.
inline constexpr int GLOBAL = 10;
inline constexpr int FRIENDS = 20;
inline constexpr int LEVEL = 30;
inline constexpr int STAGE = 40;
inline constexpr int WEEKLY = 50;
inline constexpr int MONTHLY = 60;
inline constexpr int WEEKLY_MONTHLY = 70;
inline constexpr int COUNTRY = 80;
inline constexpr int GROUP = 90;
}  // namespace LeaderBoardTypes

namespace LevelBestScorerTypes {
inline constexpr int GLOBAL = 10;
inline constexpr int FRIENDS = 20;
}  // namespace LevelBestScorerTypes

namespace DesignedLevelLeaderboardTypes {
// The 10 and 20 here mean a level and a pack, while the same numbers mean global and friends in
// the two groups above.
inline constexpr int Level_LB = 10;
inline constexpr int Pack_LB = 20;
}  // namespace DesignedLevelLeaderboardTypes

namespace GiftTypes {
inline constexpr int GIFT_REQUEST_SENT = 200;
inline constexpr int GIFT_SENT = 210;
// The digits of 200 and 210 written one after the other, not a combination of bits: 200 | 210
// would be 218. A bit test cannot find the parts, so this value needs a case of its own.
inline constexpr int GIFT_INBOX = 200210;  ///< Both of the above.
}  // namespace GiftTypes

namespace GiftStatus {
// The first two values equal those of GiftTypes, but the accepted and received codes exist only as
// a status.
inline constexpr int GIFT_REQUEST_SENT = 200;
inline constexpr int GIFT_SENT = 210;
inline constexpr int GIFT_REQUEST_ACCEPTED = 900;
inline constexpr int GIFT_REC = 910;
}  // namespace GiftStatus

namespace FriendLevelsPackStatus {
inline constexpr int Draft = 0;
inline constexpr int Published = 100;
inline constexpr int Deleted = -100;
}  // namespace FriendLevelsPackStatus

namespace RewardTypes {
// Separate from AchievementTypes, although both cover levels, stages and tournaments: a tournament
// is 50 here and 70 there.
inline constexpr int LEVEL = 5;
inline constexpr int STAGE = 10;
inline constexpr int FBLOGIN = 20;
inline constexpr int FBSHARE = 21;
inline constexpr int DAILYCHALLENGE = 30;
inline constexpr int VIDEOAD = 40;
inline constexpr int VIDEOADDAILYREWARD = 41;
inline constexpr int TOURNAMENT = 50;
inline constexpr int OFFERWALL = 60;
}  // namespace RewardTypes

namespace AchievementTypes {
inline constexpr int LEVELS = 10;
inline constexpr int STAGES = 20;
inline constexpr int PROFILE_SYNC = 30;
inline constexpr int DAILY_CHALLENGE = 40;
inline constexpr int DAILY_REWARDS = 50;
inline constexpr int GIFTS = 60;
inline constexpr int Tournament = 70;
inline constexpr int PlayTime = 80;
inline constexpr int LineConnected = 90;
}  // namespace AchievementTypes

/// The keys of the configuration rows.
namespace FeaturesTypes {
// Rewarded ads have the key 0, so a key left at its default selects that row instead of none.
inline constexpr int REWARDED_ADS = 0;
inline constexpr int BANNERS_ADS = 5;
inline constexpr int INTERSTITIAL_ADS = 11;
inline constexpr int APP_REVIEW = 50;
inline constexpr int POPUP = 53;
inline constexpr int GIFTS = 60;
inline constexpr int POWERUP_COST = 80;
inline constexpr int GameParameters = 93;
inline constexpr int RewardDef = 105;
inline constexpr int LEAD = 115;
inline constexpr int InAppNotiDef = 400;
inline constexpr int Achievement = 1000;
inline constexpr int ABTest = 2300;
}  // namespace FeaturesTypes

namespace ABTestEvtTypes {
inline constexpr int DRVisit = 101;
inline constexpr int DRAvail = 102;
}  // namespace ABTestEvtTypes

namespace AdState {
// The numbers do not follow the course of an ad: LOADED is the highest, above DISMISSED and
// REWARDED. Compare for equality, not by size. A state of 0 reads as REQUESTED.
inline constexpr int REQUESTED = 0;
inline constexpr int FAILED = 10;
inline constexpr int EXPIRED = 20;
inline constexpr int DISMISSED = 30;
inline constexpr int REWARDED = 40;
inline constexpr int LOADED = 99;
}  // namespace AdState

namespace AdPlacements {
// Several texts are shorter than their names, such as BG for ReturnFromBG and DR for DailyReward,
// so use the constant rather than spell out the name.
inline constexpr auto PausedScreen = "PausedScreen";
inline constexpr auto OnAdBreak = "AdBreak";
inline constexpr auto ReturnFromBG = "BG";
inline constexpr auto OnLevelEnd = "LevelEnd";
inline constexpr auto OnGameReset = "GameReset";
inline constexpr auto OnGameScreen = "Game";
inline constexpr auto OnHomeScreen = "Home";
inline constexpr auto OnShopScreen = "Shop";
inline constexpr auto Wheel = "Wheel";
inline constexpr auto DailyReward = "DR";
inline constexpr auto LevelSkip = "LevelSkip";
}  // namespace AdPlacements

/// Each is also the stored-settings key of that popup's show count.
namespace PopUpType {
// Editing one of these texts makes its popup count from a new key, and the count under the old key
// is no longer found.
inline constexpr auto PUSH_POPUP = "PUSH_POPUP";
inline constexpr auto INFO_POPUP = "INFO_POPUP";
inline constexpr auto FB_LOGIN_POPUP = "FB_LOGIN_POPUP";
inline constexpr auto APP_REVIEW = "APP_REVIEW";
inline constexpr auto APP_SHARE = "APP_SHARE";
inline constexpr auto APP_SHARE_WOH = "APP_SHARE_WOH";
inline constexpr auto GIFT_POPUP = "GIFT_POPUP";
}  // namespace PopUpType

namespace PopUpPanelType {
inline constexpr int Native = 10;
inline constexpr int Custom = 20;
}  // namespace PopUpPanelType

namespace InAppNotificationTypes {
inline constexpr auto RankImproved = "RankImproved";
inline constexpr auto LeagueImproved = "LeagueImproved";
inline constexpr auto PushNotification = "PushNotification";
inline constexpr auto Achievement = "Achievement";
}  // namespace InAppNotificationTypes

namespace AdvertPanelTypes {
// LevelCompleteAdvertTypes repeats these seven names with other numbers: ADS is 100 here and 1
// there, LOGIN 10 and 3. Always write the namespace, and map by name when going from one to the
// other.
inline constexpr int LOGIN = 10;
inline constexpr int INVITE = 20;
inline constexpr int REVIEW = 30;
inline constexpr int FBLIKE = 40;
inline constexpr int INFO = 50;
inline constexpr int ACTION = 60;
inline constexpr int ADS = 100;
}  // namespace AdvertPanelTypes

namespace LevelCompleteAdvertTypes {
inline constexpr int ADS = 1;
inline constexpr int INVITE = 2;
inline constexpr int LOGIN = 3;
inline constexpr int REVIEW = 4;
inline constexpr int FBLIKE = 5;
inline constexpr int INFO = 6;
inline constexpr int ACTION = 7;
}  // namespace LevelCompleteAdvertTypes

namespace LocalPushNotificationTypes {
// The names recur in LocalPushNotificationText, which holds the wording. Nothing ties the two
// together, so a new kind needs an entry in both.
inline constexpr int DAILY_REWARD = 101;
inline constexpr int APP_REVIEW = 102;
inline constexpr int DailyChallenges = 103;
}  // namespace LocalPushNotificationTypes

namespace LocalPushNotificationText {
inline constexpr auto DAILY_REWARD = "Good Morning, Don't forget to claim your daily rewards!";
inline constexpr auto APP_REVIEW = "";
inline constexpr auto DailyChallenges = "Good Evening, Today's Daily Challenge is waiting for you!";
}  // namespace LocalPushNotificationText

namespace LogEvtTypes {
inline constexpr auto RV_WATCH = "RV_WATCH";
inline constexpr auto LVL_QUIT = "LVL_QUIT";
inline constexpr auto HINT_USED = "HINT_USED";
inline constexpr auto DAILY_REWARD_AVAILED = "DAILY_REWARD_AVAILED";
// A text for the event log. GIFT_SENT in GiftTypes and GiftStatus is the number 210.
inline constexpr auto GIFT_SENT = "GIFT_SENT";
}  // namespace LogEvtTypes

}  // namespace pellow
