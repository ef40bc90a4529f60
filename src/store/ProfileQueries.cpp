/*
 * Keeps the player's single profile row and clears or rebuilds local data when the account
 * changes. SaveUserProfile derives the progress figures and passes on to saveUserProfileOnLogin,
 * which encrypts the Facebook id, stores the row and reloads it, so that the profile in globals()
 * matches the table. Login, logout, cloud sync and full cleanup combine the same helpers, each
 * inside a transaction, and touch stored settings only after it has committed. Once forgetPlayer
 * has set forgotten_, saveUserProfileOnLogin stores nothing.
 */
#include <algorithm>

#include "model/Utillites.h"
#include "platform/Prefs.h"
#include "store/QuerySupport.h"

namespace pellow {
namespace {

/// Configuration rows from this type on are daily-reward months (yyyymm), which belong to the account.
constexpr int FirstRewardMonthType = 201600;
// Both bounds are inclusive and count UTF-16 units: an id of three units is stored as it is, one
// of four is encrypted.
constexpr int ShortestFacebookId = 4;
constexpr int LongestFacebookId = 999;

// The fold clears one table per record type in the order given. It opens no transaction of its
// own, so callers wrap it in one.
template <class... Records>
void deleteRowsOf(Connection& db) {
    (db.deleteAll<Records>(), ...);
}

template <class... Records>
void dropTablesOf(Connection& db) {
    (db.dropTable<Records>(), ...);
}

void deleteRewardMonths(Connection& db) {
    // A type of 201703 is removed, while a feature with type 12 stays.
    db.execute("DELETE FROM FeaturesConfig WHERE type >= ?", {FirstRewardMonthType});
}

/// Locks the levels above `levelNo`, forgets their results and reopens their stages. Level 1 always stays open.
void resetProgressAbove(Connection& db, int levelNo) {
    db.execute(
        "UPDATE GameLevel SET isLocked = 100, status = -50, score = 0, stars = 0, moves = 0, time = 0 "
        "WHERE levelNo > ?",
        {levelNo});
    // Has to follow the update above, which locks level 1 too when levelNo is 0.
    db.execute("UPDATE GameLevel SET isLocked = -100 WHERE levelNo = 1");
    // A stage counts as completed only if its last level is within levelNo. For 25, a stage ending
    // at 20 is completed and one ending at 40 is open again.
    db.execute("UPDATE Stages SET isCompleted = CASE WHEN levelEnd <= ? THEN 100 ELSE -100 END", {levelNo});
}

/// Wipes the stored settings, but for those that describe the installation rather than the account.
void resetStoredSettings() {
    auto& stored = prefs();
    // These values are read before the wipe, which removes their keys, and are put back after it.
    const int levelsGroup = globals().GameLevelsABTest();
    const int raceGroup = globals().ColorRaceABTest();
    const bool firstPushDone = stored.hasKey("FirstPushDone");
    const bool privacyDone = stored.getInt("PrivacyDone") != 0;
    const int gameShareForHints = stored.getInt("gameShareForHints");

    stored.deleteAllExcept({"IsIslandDataDownloaded", "SavedConfig_islandMeta", "FBRewardReceived", "isReview",
                            "installDt", "firstInstallVersion", "theme", "GameLevelBucketUpdatedAt", "bucketId"});
    // Writing back what was read makes sure that each of these keys exists afterwards, even if it
    // was missing before.
    for (const auto key : {"FBRewardReceived", "isReview", "firstInstallVersion", "theme"}) {
        stored.setInt(key, stored.getInt(key));
    }
    stored.setInt("IsIslandDataDownloaded", stored.getInt("IsIslandDataDownloaded", Status::NO));
    if (!stored.hasKey("installDt")) {
        stored.setDate("installDt", DateTime::now());
    }
    stored.setString("isFirstLaunch", "No");
    globals().setGameLevelsABTest(levelsGroup);
    globals().setColorRaceABTest(raceGroup);
    // Restored only if it was there, so that a missing key stays missing and hasKey gives the same
    // answer as before.
    if (firstPushDone) {
        stored.setInt("FirstPushDone", Status::YES);
    }
    if (gameShareForHints != 0) {
        stored.setInt("gameShareForHints", gameShareForHints);
    }
    if (privacyDone) {
        stored.setInt("PrivacyDone", Status::YES);
    }
    // Loading comes first, so that what is then saved starts from the wiped store and not from the
    // previous account's values.
    Utillites::loadSettings();
    Utillites::saveSettings();
}

}  // namespace

std::shared_ptr<UserProfile> DatabaseManager::GetUserProfile() {
    auto row = dbConn_->first<UserProfile>("SELECT * FROM UserProfile LIMIT 1");
    // Each call builds a new object, so changing it affects neither the table nor the profile in
    // globals(). A null pointer means that no profile is stored.
    return row ? std::make_shared<UserProfile>(std::move(*row)) : nullptr;
}

void DatabaseManager::reloadProfile() {
    globals().setUserProfile(GetUserProfile());
}

void DatabaseManager::protectFacebookId(UserProfile& profile) const {
    const std::string id = profile.facebookId.value_or("");
    const int length = utf16Length(id);
    // An id ending in "==" is left as it is, which keeps an id already stored in that form from
    // being encrypted again at each save.
    if (length < ShortestFacebookId || length > LongestFacebookId || id.ends_with("==")) {
        return;
    }
    // This is thrown outside the try block, so it reaches the caller and stops the save, whereas a
    // failure of the encryption itself is only logged.
    if (!encrypt) {
        throw std::logic_error("A Facebook id cannot be stored before DatabaseManager::encrypt is set");
    }
    try {
        profile.facebookId = encrypt(id);
    } catch (const std::runtime_error& error) {
        // Without the encryption library the id stays as it was stored, and the rest of the profile is still saved.
        logWarning("The Facebook id is kept as it was: {}", error.what());
    }
}

void DatabaseManager::SaveUserProfile(std::shared_ptr<UserProfile> userProfile) {
    UserProfile& profile = *userProfile;
    // The level table decides the progress figures. With no completed level in it, the profile
    // keeps the figures it came with. If a stage had 20 levels, 45 completed ones would make 2
    // stages.
    if (const int completed = lastCompletedLevelNo(*dbConn_); completed > 0) {
        profile.normalGameLevelsCompleted = completed;
        profile.normalGameStagesCompleted = completed / Constants::LevelsPerStage;
    }
    // Needs the stage count set just above, so it must come after it.
    profile.careerRank = ResolveCareerRank(profile.normalGameStagesCompleted, profile.careerRank);
    // Each counter is added and set to zero in one step, so the next save does not add the same
    // amount again.
    profile.bnr += std::exchange(globals().bnr, 0);
    profile.rv += std::exchange(globals().rv, 0);
    profile.ints += std::exchange(globals().ints, 0);
    saveUserProfileOnLogin(userProfile);
}

void DatabaseManager::saveUserProfileOnLogin(std::shared_ptr<UserProfile> userProfile) {
    // Keeps a late save from bringing back the profile of a player who has been forgotten.
    if (forgotten_) {
        return;
    }
    protectFacebookId(*userProfile);
    dbConn_->insertOrReplace(*userProfile);
    reloadProfile();
}

// Starts from the stored row and takes over only the fields named below, so coins and other local
// values survive an update from the server.
void DatabaseManager::UpdateUserProfile(const UserProfile& userProfile) {
    const auto stored = GetUserProfile();
    if (!stored) {
        return;
    }
    // A value that the server leaves out must not undo the player's choice.
    if (userProfile.adConsent == 0 && stored->adConsent == 0) {
        stored->adConsent = Status::YES;
    }
    if (userProfile.hideMe == 0 && stored->hideMe == 0) {
        stored->hideMe = Status::NO;
    }
    stored->careerRank = userProfile.careerRank;
    stored->skillLevel = userProfile.skillLevel;
    stored->days = userProfile.days;
    stored->createdAt = userProfile.createdAt;
    // The count can only grow: with 5 stored and 3 from the server it stays 5.
    stored->tourCount = std::max(stored->tourCount, userProfile.tourCount);
    dbConn_->insertOrReplace(*stored);
    reloadProfile();
}

bool DatabaseManager::SyncUserDetailAsPerCloudProfile(std::shared_ptr<UserProfile> userProfile) {
    // Saving the profile inside the transaction also replaces the one in globals(). A rollback
    // restores only the tables, so the old pointer is kept for the failure path.
    const auto previous = globals().userProfile;
    try {
        dbConn_->transaction([&] {
            deleteRowsOf<UserProfile, DailyChallenge, DailyChallengeLevel>(*dbConn_);
            saveUserProfileOnLogin(userProfile);
            logWarning("Sync User details: tables deleted: Setting levels to default");
            // Together with the next call this rebuilds the progress from one number. For 40,
            // levels 1 to 40 are open and completed, and those from 41 on are locked and without
            // results.
            unlockLevels(userProfile->normalGameLevelsCompleted);
            resetProgressAbove(*dbConn_, userProfile->normalGameLevelsCompleted);
        });
        return true;
    } catch (const std::exception& error) {
        logError("{}", error.what());
        globals().setUserProfile(previous);
        return false;
    }
}

void DatabaseManager::SyncNormalGameLevelAsPerCloudUserProfile(const UserProfile& userProfile) {
    // Levels that were reached elsewhere but have no local score are opened with status 0. Those
    // with a score keep their status.
    dbConn_->execute("UPDATE GameLevel SET isLocked = -100, status = 0 WHERE levelNo <= ? AND score = 0",
                     {userProfile.normalGameLevelsCompleted});
}

void DatabaseManager::GiveReward(int hints, int pauses) {
    // `hints` is added to the coins. The cap is the largest 32-bit signed integer, and SQLite adds
    // in 64 bits, so the sum does not wrap before min applies. There is no WHERE, as the table is
    // meant to hold one profile.
    dbConn_->execute("update UserProfile set coins = min(coins+?, 2147483647), remainingPauses=remainingPauses+?",
                     {hints, pauses});
    reloadProfile();
}

void DatabaseManager::CleanLocalDataBaseOnFBLogout() {
    // The rows go first: if that fails, nothing else has been reset either.
    dbConn_->transaction([this] {
        // The island standing too, booked with the levels that move it: the guest starts on the first island.
        deleteRowsOf<UserProfile, OwedCoins, DailyChallenge, DailyChallengeLevel, DailyRewardDef, LevelBestScorer,
                     UserGift, DesignedLevel, DesignedLevelPack, Tournament, TournamentLevel, Achievement,
                     DailyChallengeDef, StoredCount>(*dbConn_);
        resetProgressAbove(*dbConn_, 0);
        deleteRewardMonths(*dbConn_);
    });
    // Sent after the commit, so listeners that read the tables find them already cleared.
    onProfileReset.emit();
    resetStoredSettings();
}

// Unlike the logout, this keeps the profile and the results of the numbered levels.
void DatabaseManager::CleanLocalDataBaseOnFBLogin() {
    dbConn_->transaction([this] {
        deleteRowsOf<DailyChallenge, DailyChallengeLevel, DailyRewardDef, LevelBestScorer, DailyChallengeDef>(*dbConn_);
        deleteRewardMonths(*dbConn_);
        dbConn_->execute("UPDATE FeaturesConfig SET dt = '0001-01-01 00:00:00'");
    });
    // Deleted only once the transaction has succeeded, so a failed cleanup leaves the key in
    // place.
    prefs().deleteKey("isUserDailyRewardSyncedToLocalFirstTime");
}

void DatabaseManager::cleanUpDB() {
    dbConn_->transaction([this] {
        // GameLevel, Stages and FeaturesConfig are not dropped; their rows are reset by the
        // updates below. CreateTables must follow the drops, and because SQLite can roll back
        // table changes, a failure midway brings the old tables back.
        dropTablesOf<Tournament, TournamentLevel, UserProfile, UserGift, UserInbox, LevelBestScorer, DailyChallenge,
                     DailyChallengeDef, DailyChallengeLevel, DesignedLevel, DesignedLevelPack, DailyRewardDef,
                     Achievement, LevelEndRanks>(*dbConn_);
        CreateTables();
        resetProgressAbove(*dbConn_, 0);
        dbConn_->execute("UPDATE GameLevel SET isSynced = -100, RVShown = 0, hintUsed = 0, hintPurchased = 0");
        deleteRewardMonths(*dbConn_);
        dbConn_->execute("UPDATE FeaturesConfig SET dt = '0'");
        dbConn_->execute("DELETE FROM FeaturesConfig WHERE os = 'ios'");
    });
    // Development builds kept the reference copy here.
    std::error_code ignored;
    // With an error code passed in, a file that cannot be removed raises no exception.
    std::filesystem::remove(dbPath_.parent_path() / "Assets/StreamingAssets" / NewdbPath_.filename(), ignored);
}

void DatabaseManager::forgetPlayer() {
    // Set before the cleanup, so that a profile save arriving during or after it writes nothing.
    forgotten_ = true;
    // Its transaction has ended before the VACUUM below, which SQLite refuses to run inside one.
    cleanUpDB();
    dbConn_->execute("UPDATE GameLevel SET ts = 0, updatedAt = ?", {std::string(Constants::DefaultDateTime)});
    // Deleted rows stay in the file's free pages, and in the journal, until both are rebuilt.
    dbConn_->executeScript("VACUUM; PRAGMA wal_checkpoint(TRUNCATE);");
}

}  // namespace pellow
