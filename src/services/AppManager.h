#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Instance.h"
#include "base/Signal.h"
#include "base/Strings.h"
#include "model/Delegates.h"
#include "services/cloud/AnalyticsParameters.h"
#include "services/levels/LevelEnd.h"
#include "services/levels/LevelStart.h"

namespace pellow {

namespace platform {
struct Account;
struct HttpResponse;
class Cipher;
}  // namespace platform

class AccountLinker;
class AnalyticsQueues;
class CloudProfile;
class DataRestore;
struct Achievement;
struct DailyChallengeDef;
struct DailyChallengeLevel;
struct DailyRewardDef;
struct DesignedLevel;
struct DesignedLevelLeaderBoard;
struct DesignedLevelPack;
struct FeaturesConfig;
struct GiftDef;
struct IAPProductDef;
struct LEAD;
struct LeaderBoard;
struct LevelDesignerFriends;
struct LevelStats;
struct PopUp;
struct RewardDef;
struct Theme;
struct TourScore;
struct Tournament;
struct TournamentLevel;
struct UserDailyReward;
struct UserDataRestoreDef;
struct UserGift;
struct UserProfile;
struct pushUserData;

/// Why the profile is written to the cloud. Only `Daily` is held to one write in 24 hours.
enum class UserUpdateEndPoint { FirstInstall, Logout, LB, Daily, Privacy };

/// The game's services under one name. Each section below is implemented in the file it names, and a concern with
/// state of its own is a class that this one owns.
///
/// A status is Constants::Success or Constants::Failure.
class AppManager : public Owner, public Instance<AppManager> {
public:
    /// Switches the log off, until a developer is recognised.
    AppManager();
    ~AppManager();

    // ---- Start-up and sessions (account/StartUp.cpp)

    /// Brings the game to a usable state. It runs again after a sign-out and after a first sign-in.
    void appStartUp(const StatusCallBackDelegate& statusCallBack);
    /// Writes the first-run value of every stored setting that is missing.
    void CreateStoredSettings();
    /// Loads the stored profile, or makes a guest.
    void setupUserProfile();
    void setupConfigs();
    /// Adds the configured A/B test to the profile.
    void setupUIRemoteConfigs();
    /// Switches the log on when the answer is yes, and keeps the answer as the developer flag of Globals, whose one
    /// writer this is.
    bool isDeveloperUser();
    /// True on every launch of the version that was first installed.
    bool IsNewUser() const;
    void userSessionStarts();
    /// Screens call this with their SceneTypes name when they open.
    void currentScene(const std::string& sceneName);

    // ---- Configuration rows (cloud/FeatureConfig.cpp)

    std::optional<FeaturesConfig> GetFeaturesConfig(int type) const;
    /// The row exists, is switched on and has passed its activation date.
    bool isFeatureAvailable(int type);
    void getFeaturesConfigFromCloud(bool onlyFetchDailyRewards = false);
    /// Fetches the configuration when the last fetch is 12 hours old, and the country while it is unknown.
    void APIScheduler();
    /// The same, at most once a minute and whatever the age of the configuration.
    void APIScheduler_org();
    void updateLastAPICallDate(int fcType);
    void cacheColorRaceABTestFromConfig();
    void cacheGameLevelsABTestFromConfig() const;
    /// A player who has a group keeps it.
    static int ResolveColorRaceABAssignment(int savedVariant, std::string_view remoteValue);
    /// For a developer's own text only. Nothing when the statement gives no lines.
    NullableText RunSql(const std::string& sql);

    /// A fetch of the configuration has ended, well or not. It is not raised when the server holds no list of rows.
    Signal<> OnFCUpdated;

    // ---- Notifications (cloud/Notifications.cpp)

    /// Waits for the cloud services if it must.
    void RegisterForPushNotifications();
    /// Android 7 to 12L, which need no permission for notifications.
    bool isOldDevice() const;
    bool isOldVersionUser() const;
    /// Whether to offer a reward for allowing notifications.
    bool doShowNotificationReward();
    void showInAppNotification(const std::string& NotiType, const std::string& title, const std::string& message,
                               const std::string& imgUrl);
    /// Opens what a push message points to; `data` may be null.
    void NotificationReceived(int id, const std::string& Title, const std::string& message, const pushUserData* data);

    // ---- The profile (account/CloudProfile.cpp)

    /// The one way to save a changed profile: always locally, and in the cloud at most once a day, whatever
    /// `forceUpdate` says. It replaces the profile in Globals. An error is only reported to the crash service.
    void updateUserProfile(std::shared_ptr<UserProfile> userProfile, bool forceUpdate = false);
    /// The one way to change the profile: applies `change` to a copy of the one in Globals, saves the copy and puts
    /// the saved profile into Globals. Coins, hints, lives and counters change only through this, so that no edit
    /// undoes another and no reference is held across a save. Answers the profile now in Globals, null without one.
    std::shared_ptr<UserProfile> editProfile(const std::function<void(UserProfile&)>& change);
    /// Writes the cloud document if the reason allows it. `written` succeeds once the cloud has the document.
    void saveUserProfile(std::shared_ptr<UserProfile> userProfile, UserUpdateEndPoint endPoint,
                         StatusCallBackDelegate written = {});
    /// Reads any player's cloud profile; it is null after a failure.
    void getPlayerProfile(const std::string& userId, Callback<int, std::shared_ptr<UserProfile>> callBackMethod);
    /// Deletes the player's cloud document, which is then not written again. Once that has succeeded, whatever
    /// identifies the player or their progress on this device goes as well (forgetPlayer), and the game is blocked.
    /// A deletion that the cloud fails is forgotten, and the player plays on. One that fails on this device once the
    /// cloud has deleted the document answers `Constants::NotStored`, and stays stored: the next start, or the
    /// player's next try, takes up only the device's part again.
    void removeMyData(StatusCallBackDelegate callBackMethod);
    /// Stores, at once, that the player has confirmed the deletion of their data, and the ids that it is to take
    /// away. It stays stored until the deletion has ended either way, so that one that the game's end cut short goes
    /// on at the next start (deletionIsPending), even once the profile it began with is gone.
    void requestDeletion();
    bool deletionIsPending() const;
    /// Takes up a stored deletion, as `removeMyData` does, once the cloud is ready or has not come in the time a
    /// deletion is given, which fails it. One whose document the cloud had already deleted ends on this device at once.
    void resumeDeletion(StatusCallBackDelegate callBackMethod);

    // ---- Sign-in and sign-out (account/SignIn.cpp). One that fails has changed nothing.

    void linkFacebookUser(StatusCallBackDelegate statusCallBackMethod);
    void linkAppleAccount(StatusCallBackDelegate statusCallBackMethod);
    /// Goes on from Apple's answer to `linkAppleAccount`.
    void onAppleLogin(const platform::Account& credential);
    /// Goes on from a Google sign-in that the caller ran; `credential` may be null.
    void onGoogleLogin(const platform::Account* credential, StatusCallBackDelegate statusCallBackMethod);
    /// These two start over as a guest, but only once the cloud has the profile.
    void FacebookLogout(StatusCallBackDelegate statusCallBackMethod);
    void googleLogout(StatusCallBackDelegate statusCallBackMethod);
    /// For a screen whose wait the player has left: the sign-in or sign-out under way, if any, changes nothing when
    /// its answer comes, and calls back no one.
    void giveUpSignIn();

    /// Equal ids give equal texts, by which the cloud is searched. They end in "==".
    std::string Encrypt(std::string_view clearText) const;
    /// Throws std::invalid_argument for a text that `Encrypt` did not make.
    std::string Decrypt(std::string_view cipherText) const;
    /// The clear form of a stored id. Empty when there is none or it is damaged.
    std::string getFacebookId(const NullableText& fbId) const;

    /// The social network's library has finished starting.
    void InitCallback();
    void checkAndSetAppScopeId();
    /// Opens the game's page, after signing in if need be.
    void likeOnFacebook();
    void syncUserProgressWithServer();
    void userLevelsLoadedFromCloud(const StatusCallBackDelegate& statusCallBack);
    /// For trying the Apple flow by hand, with a fixed id.
    void testAppleLogin();
    void test_checkIfUserAlreadyAppleUser(StatusCallBackDelegate statusCallBackMethod);

    // ---- Analytics and crash reports (cloud/AnalyticsQueues.cpp). They wait for the cloud services.

    /// With `logAppFlyerEvent` the attribution service gets the event too.
    void logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent = false);
    void logAnalyticsEvents(const std::string& eventName, const AnalyticsParameters& parameters,
                            bool logAppFlyerEvent = false);
    void logOnCrashlytics(const std::string& log);
    /// Dropped before the services are ready and in the background.
    void logExceptionOnCrashlytics(const std::exception& ex);
    /// The summary of the profile that goes with attribution events.
    std::vector<std::pair<std::string, std::string>> CreateAppsFlyerProfileEvent(bool includeLevelNo) const;
    /// Each sends an attribution event with that summary, then a plain analytics event.
    void LogProfileAnalyticsEvent(const std::string& eventName);
    void LogNativeRateEvent(const std::string& eventName);
    void LogRetentionEvent(const std::string& eventName);
    void HandleAppOpenEvent();
    void HandleAppOpenDay();

    // ---- The end of a level (levels/LevelEnd.cpp, which holds the rest of its operations)

    /// Books the end of the running level and moves it on: see `RunningLevel::end`.
    LevelEnding levelCompleted(LevelStats levelStats, const CallBackDelegate& callBackMethod, bool skipUsed,
                               std::optional<int> skipPrice = std::nullopt);
    void logEventOnLevelCompleted(int levelNo, int time) { levelEnd_->logEventOnLevelCompleted(levelNo, time); }
    void syncUserSessionOnLevelComplete() { levelEnd_->syncUserSessionOnLevelComplete(); }
    int CheckAllDailyChallengeLevelsAreCompleted_Firestore(const std::string& challengeId) const {
        return levelEnd_->CheckAllDailyChallengeLevelsAreCompleted_Firestore(challengeId);
    }
    NullableText getLevelEndMsg(const LevelStats& ls) const { return levelEnd_->getLevelEndMsg(ls); }
    bool isGameCompleted() const { return levelEnd_->isGameCompleted(); }
    bool canGoToNextLevel(int levelNo) const { return levelEnd_->canGoToNextLevel(levelNo); }
    bool canGoToPreviousLevel(int levelNo) const { return levelEnd_->canGoToPreviousLevel(levelNo); }

    // ---- Tournaments (challenges/Tournaments.cpp). With no tournament server, the two requests are never answered.

    /// Stores the current tournament, keeps it as the one last fetched (`Globals::tourObj`, which the screens read),
    /// and answers it with the player's progress. Both answer `Constants::NotStored` when the saved game refused what
    /// came.
    void getTournamentFromCloud(Callback<int, const Tournament&> callback);
    /// Stores the levels, and keeps the player's results on them.
    void GetTournamentLevelsFromCloud(int tourId, StatusCallBackDelegate callback);
    /// The stored levels, unlocked up to the one to play next.
    std::vector<TournamentLevel> GetTournamentLevelsFromLocal(int tourId) const;
    /// Counts a finished tournament in the profile, once, and gives its total time. There is no service to send it to.
    /// The tournament is the one given, or else the first stored. A level's end calls it as it books the level.
    std::optional<TourScore> tournamentCompleted(std::optional<int> tourId = std::nullopt);

    // ---- Daily challenges (challenges/DailyChallenges.cpp). See ChallengeManager for the answers.

    /// Answers at once from the stored week while that is fresh and holds today.
    void getDailyChallengesFromCloud_Firestore(Callback<int, const std::vector<DailyChallengeDef>&> callBackMethod);
    /// The stored week up to today.
    std::vector<DailyChallengeDef> getDailyChallengesFromLocal_Firestore() const;
    /// Answers at once.
    void getDailyChallengeLevelsList_Firestore(
        const std::string& challengeId,
        const Callback<int, const std::vector<DailyChallengeLevel>&>& callBackMethod) const;
    /// Uploads every finished day that has not been confirmed yet.
    void SyncDailyChallengesToCloud_Firestore();
    /// A day has one board, whatever the skill level, the tab or the period.
    void getDailyChallengeLeaderBoard_Firestore(const DailyChallengeDef& dailyChallenge,
                                                Callback<int, const std::vector<LeaderBoard>&> callBackMethod);
    /// Ranks the day's stored time among the visible players' times, for a hidden player too. A day that is not ranked
    /// has no place.
    void getMyDailyChlngLeaderBoardRank_Firestore(const DailyChallengeDef& dailyChallenge,
                                                  Callback<int, const std::optional<LeaderBoard>&> callBackMethod);

    // ---- Rankings by time. The service behind them has been retired: a request is never answered.

    void getTournamentLeaderBoard(int /*gameId*/, int /*type*/, const CallBackDelegate&) const {}
    void getMyLeaderBoardRankTour(int /*gameId*/, int /*type*/, const CallBackDelegate&) const {}
    void getStageLeaderBoard(const std::string& /*gameId*/, int /*type*/, int /*lbSize*/,
                             const CallBackDelegate&) const {}
    void getMyOwnStageLeaderBoard(const std::string& /*gameId*/, int /*type*/, const CallBackDelegate&) const {}
    void getLevelLeaderBoard(const std::string& /*gameId*/, int /*type*/, int /*lbSize*/,
                             const CallBackDelegate&) const {}
    void getMyOwnLevelLeaderBoard(const std::string& /*gameId*/, int /*type*/, int /*time*/,
                                  const CallBackDelegate&) const {}

    // ---- Coins, rewards and powerups (economy/Coins.cpp). Whatever changes the profile saves it.

    /// The active definition of a RewardTypes value. Its `hints` are coins.
    std::optional<RewardDef> getReward(int type) const;
    /// Pays that definition; without one, nothing is paid.
    std::optional<RewardDef> giveReward(int type);
    void giveCurrency(int qty);
    void ProcessHintsStats(const std::string& src, int qty, const std::string& tag1 = "", const std::string& tag2 = "",
                           const std::string& tag3 = "") const;
    /// Spends a held hint when there is one, and otherwise the price of a hint in coins, never below 0.
    void hintUsed(const StatusCallBackDelegate& callBackMethod = {});
    /// The only payment that can leave the coins below 0: check the balance first. A free skip is no purchase, and
    /// neither spends nor reports anything.
    void onLevelSkipUsed(int cost);
    void buyHintWithCurrency(int cost, int qty);
    void buyTimeFreezeWithCurrency(int cost, int qty);
    void buyTimeExtendWithCurrency(int cost);
    void buyExtraMovesWithCurrency(int cost);
    void onTimeFreezeUsed();
    void onTimeExtendedUsed() const;
    /// What a hint and a skip cost at the level the player is at: the level being played, in whichever mode, or
    /// anywhere else the campaign's next level, where Play goes. Each buyer and each price on show asks these, so that
    /// a price never depends on which screen ran last. From level 1800 on, the configured prices hold.
    int hintPrice() const;
    int levelSkipPrice() const;
    /// Seconds, like the next two.
    int getTimeFreezeValue() const { return 15; }
    int getTimeExtendValue() const { return 60; }
    /// 0 outside normal play.
    int getLevelTimeLimit() const;

    // ---- Lives (economy/Lives.cpp)

    /// Adds the lives that have come back, and sets the countdown `lifeUnlockTime` of Globals. Lives that the saved
    /// game refuses are left, with the wait that earned them, to a later check.
    void checkAndUpdateUserLifes();
    // These throw when the saved game refuses the coins or the lives, which leaves the profile and the wait for the
    // next life as they were.
    void addUserLife(int add);
    /// Also starts the wait for the next life anew.
    void addUserLifeAndUpdateDT(int add);
    void buyUserLife(int cost, int qty);
    void onLifeUsed();

    // ---- The shop and small lookups (economy/Shop.cpp)

    /// The rows in the order to show them, each with the price that is charged. `refreshed` is always answered, on a
    /// later frame, once the table is as fresh as it can be: `Constants::NotStored` when the saved game refused new
    /// rows.
    std::vector<IAPProductDef> getInAppProductListFromLocal(StatusCallBackDelegate refreshed = {});
    std::vector<FeaturesConfig> getAllThemes() const;
    std::optional<Theme> getGameTheme(int type) const;
    bool doShowLevelBrowser() const;
    /// No service supplies friends or messages: both answer with a failure at once.
    void getFrndsProfile(const CallBackDelegate& callBackMethod) const;
    void getUserInboxMessages(const CallBackDelegate& callBackMethod) const;

    // ---- Gifts between friends (social/Gifts.cpp). No service carries them: a callback is never answered, and each
    // of the four operations only answers the JSON that it would send.

    /// `type` is a GiftTypes value. The list is null when the service has none.
    void GetGiftsFromCloud(int type, const Callback<int, const std::vector<UserGift>*>& callBackMethod) const;
    std::optional<GiftDef> GetGiftDef() const;
    /// With the bonus of a player who has neither sent nor accepted a gift.
    std::optional<GiftDef> GetGiftDefForFirstGift() const;
    /// What is said to a player without friends, and in an empty inbox.
    std::string getGiftPopupMsg() const;
    std::string getInboxDefaultMsg() const;
    std::string SendGiftRequest(const std::vector<UserProfile>& frndsProfile, const GiftDef& gift,
                                const StatusCallBackDelegate& callBackMethod);
    std::string SendGift(const std::vector<UserProfile>& frndsProfile, const GiftDef& gift,
                         const StatusCallBackDelegate& callBackMethod);
    /// These two mark the caller's records.
    std::string AcceptGiftRequest(const std::vector<UserGift*>& userGifts,
                                  const StatusCallBackDelegate& callBackMethod);
    std::string AcceptGift(const std::vector<UserGift*>& userGifts, StatusCallBackDelegate callBackMethod);
    /// Pays the gifts of the last acceptance, once a service has confirmed it.
    void AcceptGiftCallback(int status);

    // ---- Daily rewards (economy/DailyRewards.cpp; the calendar's rules are in economy/RewardCalendar.h)

    /// This month's rows, with `isActive` set for claiming them one after the other. Empty means "ask again"; a saved
    /// game that refuses them throws.
    std::vector<DailyRewardDef> GetDailyRewardsListLocal();
    /// Stores the month that a configuration row defines; claims survive.
    void HandleDailyRewardResponseFromCloud(const FeaturesConfig& fc) const;
    /// A claim is this, which marks the caller's row as well, and then `GiveDailyReward`.
    void AvailDailyReward(DailyRewardDef& rwd, bool isMissedReward);
    void GiveDailyReward(const DailyRewardDef& rwd);
    bool isTodayDailyRewardAvailed() const;
    void GiveDailyRewardNew(const UserDailyReward& rwd, bool doRewardVideoHint);
    /// The service behind the cloud daily reward has been retired: its screen is never chosen, it has no list and no
    /// video, and a request is never answered.
    bool doShowNewDailyReward() const { return false; }
    bool isDRWithVideo() const { return false; }
    std::optional<std::vector<UserDailyReward>> getNewDailyRewardsFromLocals() const;
    void ManageUserDailyRewardFromCloud(const CallBackDelegate&, int /*doUpdateDR*/, int /*id*/) const {}

    // ---- Achievements (economy/Achievements.cpp)

    /// Throws when the saved game refuses the achievements.
    void SetUpAchievements() const;
    /// Takes over the definitions of a configuration row; the flags of known achievements survive.
    void HandleAchievementResponseFromCloud(const FeaturesConfig& fc) const;
    /// Those that can be claimed, then each chain's current one with its `progress`. Throws when the saved game refuses
    /// them.
    std::vector<Achievement> GetUnAvailedAchievements() const;
    /// 0 to 100.
    int GetAchievementProgress(const Achievement& ach) const;
    /// Marks the caller's row as claimed and pays its hints, unless they have been paid before.
    void AvailAchievement(Achievement& ach);
    void UnlockNextAchievement(const Achievement& curCompletedAch) const;
    /// The achievement that an activity of this type has just completed. No play completes one.
    std::optional<Achievement> ProcessAchievements(int type) const;
    /// The JSON of the claims that await upload; nothing when offline. There is no service to send it to.
    NullableText SyncUserAchievementsToCloud() const;

    // ---- Counting island pieces (islands/IslandProgress.cpp)

    /// Fixes, once, the level from which pieces are counted.
    void setByDefaultIslandUnlock() const;
    /// Books "CurrentIslandIndex" and "CurrentPieceIndex" in the database, and tells whether an island has just been
    /// finished. An island's sixth piece is stored as piece -1 of the next one. A level's end calls it in its
    /// transaction, and the start to take in progress brought from elsewhere; `copyStoredCounts` then copies them into
    /// the settings that the island screens read.
    bool checkAndSetUnlockIsland() const;
    /// What `checkAndSetUnlockIsland` answers, without booking anything.
    bool endsIsland() const;
    /// Whether the level just completed earns a piece. Within a level's end, since it may book the end of the game.
    bool CanUnlockIslandPiece(int levelNo) const;
    /// The number of completed levels at which this island becomes the current one.
    int GetIslandUnlockAtLevel(int islandNo) const;
    bool AreAllIslandsCompleted() const;
    void SetCurrentIslandCompleted(int islandIndex) const;
    bool IsCurrentIslandCompleted(int islandIndex) const;

    // ---- Designed levels and packs (designer/DesignedLevels.cpp)

    /// Stores a pack that has no id yet, and fills in the caller's record. The callback is never called.
    DesignedLevelPack& SaveDesignedLevelPack(DesignedLevelPack& dlp, const StatusCallBackDelegate& callBackMethod = {});
    /// Stores a level at the end of its pack, and fills in the caller's record. A `newPack` is stored with it, in one
    /// commit, and becomes its pack: a game that ends in between, or a saved game that refuses the level, leaves no
    /// empty pack behind.
    DesignedLevel& SaveDesignedLevel(DesignedLevel& designLevel, DesignedLevelPack* newPack = nullptr);
    /// Newest first.
    std::vector<DesignedLevelPack> GetDesignedLevelPacksFromLocal(std::string_view userId);
    /// Numbered from 1 without gaps, whatever the stored numbers are.
    std::vector<DesignedLevel> GetDesignedLevelsFromLocal(std::string_view packId);
    std::vector<LevelDesignerFriends> GetFriendsHavingLevelPacksFromLocal();
    /// Despite its name, false only when every pack of the creator is played out and one of them has this date.
    bool isAllPackPlayedByMe(std::string_view creatorId, std::string_view updated);
    /// Whether the player has yet to save a design.
    bool isFirstDesign();
    void checkDefaultPackStatus();
    void publishDefaultPackCallback(int status);

    // No server takes designed levels: these send nothing, and answer on a later frame with a failure, so that
    // whoever waits goes on with what is stored here.
    void GetFriendsHavingLevelPacksFromCloud(const StatusCallBackDelegate& callBackMethod);
    void GetDesignedLevelsFromCloud(std::string_view packId, const StatusCallBackDelegate& callBackMethod);
    void getDesignedLevelLeaderBoard(const Callback<int, const std::vector<DesignedLevelLeaderBoard>&>& callBackMethod,
                                     std::string_view id, int lbType);
    void uploadImageToCloud(std::string_view imgUrl, std::string_view fileName,
                            const Callback<int, const std::string&>& callBackMethod);
    void SyncMyDesignedLevelToCloud() {}

    // ---- Privacy and location (account/Privacy.cpp)

    /// One request at a time.
    void getIPLocation();
    void getIPLocationCallback(const platform::HttpResponse& response);
    /// Whether the player must be offered the privacy choices. The two are the same test.
    bool isPrivacyApplied() const;
    bool isEUCountry() const { return isPrivacyApplied(); }
    void updateConsentStatus(int status);
    /// Writes the cloud profile at once.
    void updateHideMeStatus(int status);
    /// Android above API level 33.
    bool isAndroid15() const;
    bool isTestUser() const;

    // ---- Restore grants (account/DataRestore.cpp). When the cloud cannot be read, nothing is answered.

    /// Whether a grant is waiting. It is kept for `ApplyDataRestore`.
    void GetDataRestoreStatus(Callback<bool> callback);
    std::optional<UserDataRestoreDef> dataRestoreReward() const;
    /// Applies the kept grant once, and marks it as used in the cloud.
    void ApplyDataRestore();
    /// The grant is null after a failure, and otherwise kept for `getRestoreData`.
    void checkForGameRestore(Callback<int, const UserDataRestoreDef*> callback);
    /// Answers at once, with null when no grant is kept for this player.
    void getRestoreData(const Callback<int, const UserDataRestoreDef*>& callback) const;
    /// Pays the coins of that grant, restores the game if it says so, and marks it as used in the cloud.
    void applyGameRestore(const UserDataRestoreDef& grant);
    /// Restores the two counters, each unless it is -100, and unlocks the levels.
    void generateSaveGame(int normalLevels, int dailyChalg);

    // ---- Ads at a level's end (ads/LevelEndAds.cpp). An `adType` is "INT" or "MREC".

    /// The first rule of the table that covers the level. A table that cannot be read has none.
    std::optional<LEAD> getLEAD(int levelNo, const std::string& adType);
    /// Whether the level that ends now gets an ad. `callFromLevelEnd` says that the counters include it already.
    bool didShowLEAD(int levelNo, const std::string& adType, bool callFromLevelEnd);
    /// With LevelCompleteAdvertTypes::ADS, these two note that such an ad has been shown.
    void SetLevelCompleteAdvertStatus(int type);
    void SetLevelCompleteMrecAdvertStatus(int type);
    /// No player is exempt from ads.
    bool GetLevelCompleteAdvertStatus() const { return true; }
    /// Counts the level towards the next ad and the next prompt.
    void UpdatePlayerPrefsOnLevelEnd(const LevelStats& levelStats);
    bool isRVQuotaAvailable();
    bool doShowRVInShop();
    bool doShowRVInLevelEnd();

    // ---- Prompts and the rating (ads/Prompts.cpp)

    /// The prompt that is due in this place, if it has `doShow`. Asking uses up the day's turn.
    PopUp getPopUp(const std::string& sceneType);
    std::optional<std::string> getNextPopUpType(DateTime lastPopUpDt);
    std::optional<PopUp> getPopUpByType(const std::string& type);
    /// A confirmed review prompt opens the store page: the dialog must not open it again.
    void performActionOnPopUp(const PopUp& popUp);
    /// Ends the review prompts for good.
    void setUserReview();
    PopUp getRatePopUp();
    bool doShowRatePopUp();
    /// The player has tapped a number of stars.
    void onNativeRatePopUpShown(const PopUp& popUp, int stars);
    void onNativeRatePopUpCancel(const PopUp& popUp);
    void logUserReview(const std::string& review, int stars);

    /// The first day on which the rating may be asked for again.
    DateTime NativeRatePopupDt;

private:
    /// Leaves on this device nothing of the player but the notice that their data has been deleted: the database's
    /// profile and results, the stored settings, what the services recorded under these ids, the logs and the
    /// pictures. The profile in Globals becomes an empty one, which is never stored. Each step can be taken again, and
    /// the last, one write of the settings, both ends the request and blocks the game. A step that fails throws, and
    /// leaves the request stored.
    void forgetPlayer(const std::vector<std::string>& ids);
    /// Once the cloud has deleted the document: forgets the player, then tells the analytics. False when a step
    /// failed, which leaves the deletion stored.
    bool endDeletion(const std::vector<std::string>& ids);
    /// Whether the cloud has deleted the document of the stored deletion.
    bool deletionLeftTheCloud() const;
    /// The player's ids, in the profile and the settings: the first names the cloud's document.
    std::vector<std::string> playerIds() const;
    /// Those that the stored request of a deletion names.
    std::vector<std::string> deletionIds() const;
    void dropDeletionRequest();
    void connectLowerLayers();
    void startSocialNetwork();
    void locateIfUnknown();

    /// Made when it is first needed: deriving its key takes a few milliseconds of the start, and a player who never
    /// signs in never needs it.
    const platform::Cipher& cipher() const;

    std::string cipherSalt_;
    mutable std::unique_ptr<platform::Cipher> cipher_;
    std::unique_ptr<AnalyticsQueues> analytics_;
    std::unique_ptr<CloudProfile> cloudProfile_;
    std::unique_ptr<AccountLinker> accounts_;
    std::unique_ptr<DataRestore> dataRestore_;
    /// Waits for the last acceptance of gifts.
    StatusCallBackDelegate statusCallBack_;
    /// The wait whose lives the saved game last refused, told once: Home and the life dialogs check every second, and
    /// the wait stays where it was until its lives are stored.
    std::optional<DateTime> refusedLifeWait_;
    std::unique_ptr<LevelEnd> levelEnd_;
};

}  // namespace pellow
