#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Instance.h"
#include "base/Signal.h"
#include "store/Tables.h"

namespace pellow {

class Connection;
class DatabaseCheck;
struct GameLevelOffset;
struct LevelBrowser;
struct LevelDesignerFriends;
struct LevelSet;
struct LevelStats;
struct PlayableLevel;
struct StageScore;
struct Theme;
struct TourScore;

/// Owns the player's database: its file, its upgrade and every query.
///
/// A lookup that finds nothing answers nothing, an empty list or 0. A database error reaches the caller as a
/// DatabaseError unless the operation says that it logs it.
class DatabaseManager : public Owner, public Instance<DatabaseManager> {
public:
    /// An upgrade copies the levels above this number, and is not complete until the file has some.
    static constexpr int UpgradeLevelThreshold = 2400;
    /// The pack id that stands for all the levels the player has designed.
    static constexpr std::string_view MyPacksLevels = "MyPacksLevels";

    /// Copies the packaged database into the data folder where it is missing, and opens it. Throws, with a message for
    /// the player, when the package cannot be read or the player's file is damaged or locked; that file is left alone.
    /// A check of the player's file that was started earlier is waited for, and spares checking it again.
    DatabaseManager(const Path& dataDir, const Path& packageDir, DatabaseCheck* check = nullptr);
    ~DatabaseManager();

    /// Encrypts a Facebook id. A profile with a clear id cannot be saved until this is set.
    std::function<std::string(const std::string&)> encrypt;
    std::function<bool()> isFacebookLoggedIn;
    /// Raised when a sign-out wipes the player's data.
    Signal<> onProfileReset;
    /// A line and an error for the crash reporter. Raised only once the cloud services are ready.
    Signal<const std::string&, const std::exception&> onCrashReport;

    /// For writing records that no operation below covers, and for grouping operations into one transaction.
    Connection& dbConn() { return *dbConn_; }
    const Path& dbPath() const { return dbPath_; }
    /// The reference copy of the packaged database, which an upgrade reads.
    const Path& NewdbPath() const { return NewdbPath_; }

    // ---- Schema and raw SQL (DatabaseManager.cpp). These log their errors.

    void CreateTables();
    /// Drops the record's table and creates it again. The caller includes store/Connection.h.
    template <class T, class Database = Connection>
    void resetTable() {
        changeSchema([](Database& db) { db.template recreateTable<T>(); });
    }
    void deleteFCOnPlateformSwitch();
    /// These three run whatever they are given: never hand them a text that came from outside.
    void ExecuteSql(const std::string& sql);
    bool RunBoolSql(const std::string& sql);
    std::vector<std::string> RunSql(const std::string& sql);

    // ---- Upgrade (Upgrade.cpp). A step that fails is logged, and the file then keeps its old version.

    bool NeedsDatabaseUpgrade();
    int GetDatabaseVersion();
    /// The whole upgrade at once. To spread it over frames call PrepareUpgrade, CopyNewLevelsRange over the levels of
    /// GetNewDBGameLevelAboveLevelNo(UpgradeLevelThreshold), UpdateMissingStages, and then CompleteUpgrade if
    /// canCompleteUpgrade, else AbortUpgrade.
    void UpgradeDB();
    /// Answers the version that the file has, or -1 when it is current.
    int PrepareUpgrade();
    /// Each step takes effect once, however often an upgrade is tried.
    void AlterTables(int ExistingDatabaseVersion);
    void AddTableColumn(std::string_view tableName, std::string_view fieldName, std::string_view fieldType);
    void CopyContent(int ExistingDatabaseVersion);
    std::vector<GameLevel> GetNewDBGameLevelAboveLevelNo(int levelNo);
    std::vector<GameLevelNew> GetNewDBGameLevelNew(int levelNo);
    std::optional<std::vector<FeaturesConfig>> GetFeaturesConfigsFromNewDB();
    void CopyNewLevelsFromNewDB(int minLevelNo);
    /// A level that the file has already takes the new content and keeps the player's result.
    void CopyNewLevelsRange(const std::vector<GameLevel>& newLevels, int startIndex, int count);
    void UpdateMissingStages();
    int GetMaxGameLevelNo();
    /// No step has failed since PrepareUpgrade, and the new levels are there.
    bool canCompleteUpgrade();
    /// Aborts instead when a step has failed.
    void CompleteUpgrade();
    void AbortUpgrade();
    void CopyConfigs();
    void UpdateDatabaseVersion(int user_version);
    void deleteNewDB();

    // ---- Levels (LevelQueries.cpp)

    /// Finds the level numbered `levelNo` among `levels`, or the first one after it, unlocks it in its table and
    /// answers it. Nothing when there is no such level, or when the play mode keeps no levels of its own.
    std::optional<PlayableLevel> unlockAndSetLevel(const LevelSet& levels, int levelNo, bool isNextLevel);
    /// The rows of a level browser, in level order. In normal play this first unlocks the level after the last
    /// completed one; the numbered levels are cut at a limit that grows with the player's progress.
    std::vector<LevelBrowser> GetLevelBrowser(const LevelSet& levels);
    /// Does what GetLevelBrowser does before it reads, and answers how many rows it would answer.
    int openLevelBrowser(const LevelSet& levels);
    /// The rows of GetLevelBrowser from position `first` on, at most `count` of them (all when negative), without its
    /// unlock.
    std::vector<LevelBrowser> GetLevelBrowserRows(const LevelSet& levels, int first, int count);
    /// The position among those rows of the first one numbered `levelNo`; -1 when there is none.
    int GetLevelBrowserPosition(const LevelSet& levels, int levelNo);
    /// The highest open level number of a pack in FRIEND_DESIGNED_LEVELS, of a tournament in TOURNAMENT, and of the
    /// numbered levels in every other play mode; 0 when there is none.
    int GetLastUnlockedGameLevel(const LevelSet& levels);
    std::vector<GameLevel> GetLevels();
    std::optional<GameLevel> GetLevelById(int levelId);
    std::optional<GameLevel> GetLevel(int levelId);
    std::optional<GameLevel> GetLevelByNo(int levelNo);
    /// The highest number first.
    std::vector<GameLevel> GetAllLevels();
    std::vector<GameLevel> GetExistingLevels();
    std::optional<GameLevel> GetLastGameLevel();
    std::optional<GameLevel> GetLastCompletedGameLevel();
    std::optional<GameLevel> GetLastPlayedGameLevel();
    std::vector<GameLevel> GetLevelIds();
    /// How many levels have a time.
    GameLevelOffset GetLevelOffset();
    std::optional<GameLevel> GetLevelWithMaxTs();
    std::optional<std::string> getNextNthLevelIds(int levelNo, int noOfLevels);
    std::vector<GameLevel> getNonSyncedLevelProgress(int limit);

    /// Stores a result; an error is logged.
    void UpdateGameLevel(const LevelStats& levelStats);
    void UpdateGameLevel(const GameLevel& lvl);
    void SaveGameLevel(const GameLevel& gameLevel);
    void SaveGameLevels(const std::vector<GameLevel>& gameLevels);
    void SaveSolutionJson(int id, std::string_view solution);
    void MarkSyncGameLevel(int id);
    void adjustUserStarsInGameLevel();

    void UnlockLastUnPlayedGameLevel();
    void UnlockPreviousLevels();
    /// Marks the levels as completed too.
    void unlockLevels(int lastLevelNo);
    void unlockAllLevels();
    void unlockNormalLevelById(int id);
    void UnlockLevelsForTestUser();
    int isTestUser() const;
    void DeleteProductionLevels();
    void DelGameLevels();
    void arrangeLevelNo();

    void SaveLevelBestScorer(const LevelBestScorer& levelBestScorer);
    std::vector<LevelBestScorer> GetLevelBestScorer(int levelId);
    LevelBestScorer GetNextNthLevelBestScorer(int levelNo);
    int GetGameLevelBucketVerForUser();
    void SetGameLevelBucketForUser(int ver);

    // ---- Stages and career ranks (StageQueries.cpp)

    std::optional<Stages> GetCurrentStage(int levelId);
    std::optional<Stages> GetLastStage(int levelId);
    std::optional<Stages> GetLastCompletedStage();
    std::optional<Stages> GetStageByStageId(std::string_view stageId);
    /// Its `score` is the sum of the levels' times.
    StageScore GetTotalScore(int levelStart, int levelEnd);
    void StageClear(const Stages& stage);
    void checkAndCreateStage(int levelNo);

    void SeedCareerRanks();
    void BackfillCareerRank();
    std::vector<CareerRankDef> GetCareerRanks();
    std::optional<CareerRankDef> GetCareerRankForStages(int stagesCompleted);
    std::optional<CareerRankDef> GetCareerRankByTitle(std::string_view title);
    std::string ResolveCareerRank(int stagesCompleted, const std::string& currentRank);

    // ---- The profile (ProfileQueries.cpp). Every write replaces the profile in Globals by a fresh copy of the row.

    /// A copy of its own; null when there is no row.
    std::shared_ptr<UserProfile> GetUserProfile();
    /// First brings the argument's progress, career rank and ad counters up to date and encrypts its Facebook id.
    void SaveUserProfile(std::shared_ptr<UserProfile> userProfile);
    void saveUserProfileOnLogin(std::shared_ptr<UserProfile> userProfile);
    /// Merges the few fields that the legacy backend owns into the stored row.
    void UpdateUserProfile(const UserProfile& userProfile);
    /// Makes levels and stages follow a cloud profile. After an error, which is logged, nothing has changed and the
    /// answer is false.
    [[nodiscard]] bool SyncUserDetailAsPerCloudProfile(std::shared_ptr<UserProfile> userProfile);
    void SyncNormalGameLevelAsPerCloudUserProfile(const UserProfile& userProfile);
    /// Adds `hints` to the stored *coins*. Unsaved edits of the profile in Globals are dropped.
    void GiveReward(int hints, int pauses);
    void CleanLocalDataBaseOnFBLogout();
    void CleanLocalDataBaseOnFBLogin();
    void cleanUpDB();
    /// Takes the player out of the file for good: their tables are emptied, the levels go back to how they were
    /// installed, and the file is rebuilt so that no deleted row is left in it. No profile is stored after this.
    void forgetPlayer();

    // ---- Daily challenges (ChallengeQueries.cpp)

    /// In stored order, up to and including today's.
    std::vector<DailyChallengeDef> GetDailyChallenges_Firestore();
    int GetUnplayedDailyChallengesCount_Firestore();
    std::optional<DailyChallengeDef> GetDailyChallengeById_Firestore(std::string_view challengeId);
    void UpdateDailyChallenge_Firestore(const DailyChallengeDef& dailyChallenge);
    std::vector<DailyChallengeDef> GetPlayedDailyChallenges_Firestore();
    std::optional<DailyChallengeDef> GetLastDailyChallenge_Firestore();
    std::vector<DailyChallengeDef> GetNonSyncedDailyChallenges_Firestore();
    /// A new week is stored by marking, saving and deleting, in that order; days that it repeats keep their results.
    void MarkDelPreviousDailyChallenges_Firestore();
    void SaveDailyChallenges_Firestore(const std::vector<DailyChallengeDef>& dailyChallenges);
    void DelMarkedPreviousDailyChallenges_Firestore();
    void SaveSingleDailyChallenge_Firestore(DailyChallengeDef dailyChallenge);
    /// `levels` lists level ids with commas; a part that names no level is skipped.
    void SaveDailyChallengeLevelsDef(const std::string& challengeId, std::string_view levels);
    /// A level that the player has reached keeps its row.
    void SaveDailyChallengeLevel(const DailyChallengeLevel& gameLevel);
    std::optional<DailyChallengeLevel> GetDailyChallengeLevel(int levelId, std::string_view challengeId);
    std::vector<DailyChallengeLevel> GetDailyChallengeLevels(std::string_view challengeId);
    void UpdateDailyChallengeLevel(const LevelStats& levelStats);

    // ---- Tournaments (TournamentQueries.cpp)

    /// Brings the argument's `played` and `isCompleted` up to date.
    void SaveTournament(Tournament& tour);
    std::optional<Tournament> GetTournamentById(int id);
    std::optional<Tournament> GetTournament();
    std::optional<TournamentLevel> GetTournamentLastPlayedLevel(int tourId);
    std::optional<TournamentLevel> GetTournamentLastLevel(int tourId);
    bool CheckTournamentCompleted(int tourId);
    std::optional<TournamentLevel> GetTournamentByTourIdLevelId(int id, int tourId);
    std::optional<TournamentLevel> GetLatestLevelForTournament(int tourId);
    std::vector<TournamentLevel> GetLevelsByTournamentId(int tourId);
    std::vector<TournamentLevel> GetNonSyncedPlayedTournamentLevel();
    /// Its `score` is the sum of the levels' times.
    TourScore GetTournamentScore(int tourId);
    void UpdateTournamentLevelStatus(const LevelStats& levelStats);
    void SaveTournamentLevel(const TournamentLevel& level);
    void UnlockPreviousLevelsInTournament(int tourId);
    void adjustTournamentLevelUnlocking(int tourId);
    void adjustUserStarsInTournamentLevels(int tourId);
    void DeleteOtherTournamentLevels(int tourId);

    // ---- Designed levels (DesignerQueries.cpp)

    void SaveDesignedLevelPack(const DesignedLevelPack& pack);
    std::optional<DesignedLevelPack> GetDesignedLevelPackById(std::string_view packId);
    /// All of the player's own packs, or another creator's published ones with `played` counted.
    std::vector<DesignedLevelPack> GetDesignedLevelPack(std::string_view userId);
    std::vector<LevelDesignerFriends> GetFriendsHavingLevelPacks();
    /// Recounts the pack's `totalLevel`.
    void SaveDesignedLevel(const DesignedLevel& level);
    std::optional<DesignedLevel> GetDesignedLevelById(std::string_view id);
    /// As GetDesignedLevelById, but a text longer than any design is left empty, unread.
    std::optional<DesignedLevel> GetDesignedLevelToPlay(std::string_view id);
    /// The same for the level of a pack that `choice` picks by `levelNo`.
    std::optional<DesignedLevel> GetDesignedLevelToPlay(std::string_view packId, std::string_view choice, int levelNo);
    /// The levels as a list shows them, without their texts.
    std::vector<DesignedLevel> GetDesignedLevelByPackId(std::string_view packId);
    std::optional<DesignedLevel> GetLatestDesignedLevelInPack(std::string_view packId);
    std::optional<DesignedLevel> GetMaxLevelNoFromPack(std::string_view packId);
    std::vector<DesignedLevel> GetNonSyncedMyDesignedLevel();
    std::vector<DesignedLevel> GetNonSyncedPlayedFriendsDesignedLevel();
    void SaveSolutionJsonForDesignLevel(std::string_view id, std::string_view solution);
    void UnlockPreviousLevelsInPack(std::string_view packId);

    // ---- Daily rewards, achievements and the shop (RewardQueries.cpp)

    void SaveDailyRewardDef(const std::vector<DailyRewardDef>& objList);
    void UpdateDailyRewardDef(const DailyRewardDef& obj);
    std::optional<DailyRewardDef> GetDailyRewardById(int id);
    std::vector<DailyRewardDef> GetDailyRewardForMonth(int year, int monthNo);
    std::optional<DailyRewardDef> GetAvailedDailyRewardToday();
    /// Marks the reward that the profile took last as taken.
    void UpdateDailyRewardsWithAsUserProfile();
    void DelOldDailyRewardsDefs(int id);
    std::vector<DailyRewardDef> GetDailyRewardsList();
    void DelDailyRewardDef();

    /// Replaces what is owed from the same source.
    void oweCoins(const OwedCoins& owed);
    std::optional<OwedCoins> owedCoins(std::string_view source);
    std::vector<OwedCoins> allOwedCoins();
    void forgetOwedCoins(std::string_view source);
    /// Forgets what any other source is said to owe, in one statement however many rows there are. Answers how many
    /// rows it forgot.
    int forgetOwedCoinsExcept(const std::vector<std::string_view>& sources);
    /// Empty when the counter has never been stored.
    std::optional<int> storedCount(std::string_view name);
    void setStoredCount(std::string_view name, int count);
    void forgetStoredCount(std::string_view name);

    std::vector<Achievement> GetUnLockedAchievements();
    /// Completed, with the reward still to be taken.
    std::vector<Achievement> GetCompletedAchievements();
    std::vector<Achievement> GetUnAvailedAchievements();
    std::vector<Achievement> GetAvailedAchievements();
    std::vector<Achievement> GetNonSyncedAchievements();
    std::optional<Achievement> GetAchievementById(int id);
    std::optional<Achievement> GetNextAchievement(const Achievement& ach);
    std::optional<Achievement> GetPreviousAchievement(const Achievement& ach);
    std::vector<Achievement> GetAchievementByType(int type);
    std::vector<Achievement> GetLockedAchievements();
    std::vector<Achievement> GetTopLockedAchievementsOfEachGroup();
    void updateAchievement(const Achievement& ach);
    void SaveAchievements(const std::vector<Achievement>& objList);
    /// Unlocks the first achievement of each type that is not completed.
    void UnlockDefaultAchievements();

    std::vector<IAPProductDef> GetIAPProductList();

    // ---- Configuration rows, the inbox and reference tables (ConfigQueries.cpp)

    /// From the cache in Globals, which leaves out rows meant for a later version of the game. An error is logged.
    std::optional<FeaturesConfig> GetFeaturesConfig(int type);
    /// Refreshes the cache. An error is logged.
    void SaveFeaturesConfig(const FeaturesConfig& obj);
    std::optional<FeaturesConfig> GetFeaturesConfigMaxTs();
    std::vector<FeaturesConfig> GetThemes();
    std::optional<Theme> GetTheme(int type);
    bool validateDB();
    void DelFeaturesConfig();

    std::vector<UserInbox> GetUserInboxMessages();
    /// Marks every message as read, whoever it is for.
    void UpdateUserInboxMessageStatus();
    void SaveUserInboxMessages(const std::vector<UserInbox>& userInboxMessages);
    std::optional<UserInbox> GetUserInboxWithMaxTs();
    int GetUnreadMsgCount();
    void DeleteUserInboxMessages();

    std::optional<HintHelperDef> GetHintHelper(int levelId);
    std::optional<HintHelperDef> GetHintHelperWithMaxTs();
    std::vector<SqlsDef> GetSqlsDef();
    std::optional<SqlsDef> GetSqlsWithMaxTs();
    void SavePurgeSqls(const SqlsDef& purgeSqls);
    void DelPurgeSqls();
    void SaveTestUsers(const std::vector<TestUser>& record);
    void DelTestUsers();
    void SaveLevelCompleteAdvertDef(const std::vector<LevelCompleteAdvertDef>& obj);
    void DelLevelCompleteAdvertDef();
    std::optional<LevelCompleteAdvertDef> GetLevelCompleteAdvertDef(int type);
    void SaveLevelCompleteAdvertContentDef(const LevelCompleteAdvertContentDef& obj);
    void DelLevelCompleteAdvertContentDef();
    void SaveAppVersions(const AppVersions& appVersion);
    void DelAppVersions();
    std::optional<AppVersions> GetAppVersionByVer(std::string_view ver);
    /// Versions compare as text.
    std::optional<AppVersions> GetNewAppVersion(std::string_view thisAppVer);

private:
    void changeSchema(const std::function<void(Connection&)>& change);
    /// Runs `work`; an error is logged after `logPrefix` and keeps the upgrade from completing.
    void upgradeStep(std::string_view logPrefix, const std::function<void()>& work);
    Connection& newDBConn();
    void protectFacebookId(UserProfile& profile) const;
    void reloadProfile();
    void reportConfigError(const std::string& operation, const std::exception& error);

    Path dbPath_;
    Path NewdbPath_;
    std::unique_ptr<Connection> dbConn_;
    std::unique_ptr<Connection> newDBConn_;
    bool upgradeFailed_ = false;
    bool forgotten_ = false;
};

}  // namespace pellow
