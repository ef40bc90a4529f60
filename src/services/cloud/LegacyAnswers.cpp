/*
 * Turns the server's answer to a numbered call into changes of the local database, the preferences
 * and the globals, and into a result for the caller. applyLegacyAnswer handles the calls that do
 * both or need the whole envelope, and passes other codes first to storeOnly and then to readOnly.
 * The payload is JSON text that each handler parses into its own record type. Where a row exists
 * on both sides, small merge helpers settle which fields the server wins and which stay as the
 * player left them.
 */
#include "services/cloud/LegacyAnswers.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "model/DataTypeExtension.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "model/records/Server.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/cloud/ApiCodes.h"
#include "services/social/Gifts.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {

namespace {

DatabaseManager& database() {
    return DatabaseManager::instance();
}

template <class T>
std::vector<T> listOf(const std::string& data) {
    return fromJsonText<std::vector<T>>(data);
}

// The result holds a single row, not the list. An empty list gives an empty any, which is how a
// caller can tell that nothing was found.
template <class T>
std::any lastOf(const std::vector<T>& list) {
    return list.empty() ? std::any() : list.back();
}

// The received rows win outright; nothing of a stored row with the same key is merged in.
template <class T>
std::vector<T> storeAll(const std::string& data) {
    const auto rows = listOf<T>(data);
    database().dbConn().insertOrReplace(rows);
    return rows;
}

// The server's result wins here, and only these fields are taken over: the lock, the status and
// the level's content stay local. The row counts as synced because its result now equals the
// server's.
template <class Level>
void takeResult(Level& local, const Level& received) {
    local.updatedAt = received.updatedAt;
    local.score = received.score;
    local.moves = received.moves;
    local.time = received.time;
    local.stars = received.stars;
    local.isSynced = Status::YES;
}

// Works the other way round from takeResult: the level's content comes from the server, while the
// player's progress is carried over into the received row before it replaces the local one. Stars
// are not among the fields; storeTournamentLevels copies them itself.
template <class Level>
void keepProgress(Level& received, const Level& local) {
    received.time = local.time;
    received.isLocked = local.isLocked;
    received.score = local.score;
    received.moves = local.moves;
    received.status = local.status;
}

// ---- Numbered levels

void storeGameLevels(const std::string& data) {
    for (const JsonGameLevel& received : listOf<JsonGameLevel>(data)) {
        GameLevel level;
        level.populateJsonGameLevel(received);
        if (const auto local = database().GetLevelById(level.id)) {
            keepProgress(level, *local);
        }
        database().SaveGameLevel(level);
    }
    // Runs once, after the loop, because it works on the stored levels and needs them all in
    // place.
    database().UnlockPreviousLevels();
}

// Ids that are not stored locally are skipped and create no row, but they are still part of the
// returned list.
std::vector<levelId> markLevelsUploaded(const std::string& data) {
    const auto ids = listOf<levelId>(data);
    for (const levelId& uploaded : ids) {
        if (auto level = database().GetLevelById(uploaded.id)) {
            level->isSynced = Status::YES;
            database().SaveGameLevel(*level);
        }
    }
    return ids;
}

/// Reads "id,score,moves,stars,hints used,hints bought,videos,time". Nothing when the level is not stored.
std::optional<GameLevel> levelWithResult(const std::string& line) {
    constexpr int LongestTime = 900'000;
    std::vector<int> values;
    for (const std::string& part : split(line, ",")) {
        values.push_back(parseInt(part).value());
    }
    // The checked access throws on a line of fewer than eight parts, so the plain indexes below
    // are in range.
    const int time = values.at(7);
    auto level = database().GetLevelById(values[0]);
    if (level) {
        level->status = GameLevelStatus::COMPLETED;
        level->isLocked = Status::NO;
        level->isSynced = Status::YES;
        level->score = values[1];
        level->moves = values[2];
        level->stars = values[3];
        level->hintUsed = values[4];
        level->hintPurchased = values[5];
        level->RVShown = values[6];
        // A time of 0 or above 900,000 is replaced when there is a score: time 0 with score 400
        // becomes SuperScore - 400. With a score below 1 the time stays as received, even 950,000.
        level->time =
            (time != 0 && time <= LongestTime) || level->score < 1 ? time : Constants::SuperScore - level->score;
    }
    return level;
}

void storeUserLevels(const std::string& data) {
    // The changes are collected first and written in one update, so a malformed line that throws
    // leaves all the stored levels as they were. Lines for unknown levels are dropped.
    std::vector<GameLevel> changed;
    for (const std::string& line : listOf<std::string>(data)) {
        if (auto level = levelWithResult(line)) {
            changed.push_back(std::move(*level));
        }
    }
    database().dbConn().update(changed);
    database().UnlockPreviousLevels();
}

// Fills the content of levels that are already stored and creates none. Progress fields are left
// alone.
void storeLevelBucket(const std::string& data) {
    const auto buckets = listOf<GameLevelBucket>(data);
    std::vector<GameLevel> changed;
    for (const GameLevelBucket& bucket : buckets) {
        if (auto level = database().GetLevelById(bucket.id)) {
            level->levelDetail = bucket.levelDetail;
            level->levelSolution = bucket.levelSolution;
            level->levelMsg = bucket.levelMsg;
            changed.push_back(std::move(*level));
        }
    }
    // When no level matched, the preferences below are not moved on, so the bucket does not count
    // as received.
    if (changed.empty()) {
        return;
    }
    database().SaveGameLevels(changed);
    // The marks come from the last bucket received, even if its own level is not stored, so the
    // order of the server's list matters. Bucket 7 with theme 2 gives the marker "7_2".
    const GameLevelBucket& last = buckets.back();
    prefs().setString("GameLevelBucketUpdatedAt", last.updatedAt);
    prefs().setInt("bucketId", last.bucketId);
    prefs().setString("bucketMarker", fmt::format("{}_{}", last.bucketId, globals().gameSettings.selectedThemeId));
}

void storeBestScorers(const std::string& data) {
    for (LevelBestScorer& scorer : listOf<LevelBestScorer>(data)) {
        // Whatever date the server sent is overwritten with the time of arrival on the game's own
        // clock.
        scorer.dt = DateTime::now().format("M/d/yyyy h:mm:ss tt");
        database().SaveLevelBestScorer(scorer);
    }
}

// ---- The player

std::any mergeOwnProfile(const std::string& data) {
    // Only a row with the current player's id is stored, and none when no player is loaded. The
    // result is the last profile as received, whether or not it was stored, and not the merged
    // row.
    const auto profiles = listOf<UserProfile>(data);
    for (const UserProfile& profile : profiles) {
        if (globals().userProfile && profile.userId == globals().userProfile->userId) {
            database().UpdateUserProfile(profile);
        }
    }
    return lastOf(profiles);
}

UserProfile mergeSavedProfile(const std::string& data) {
    // The payload is one object here, not a list. A JSON null becomes an empty optional, and
    // value() then throws before the database is touched. Unlike mergeOwnProfile, this does not
    // compare the id with the current player's.
    const auto profile = fromJsonText<std::optional<UserProfile>>(data).value();
    database().UpdateUserProfile(profile);
    return profile;
}

std::vector<UserInbox> storeInbox(const std::string& data) {
    const auto messages = listOf<UserInbox>(data);
    if (!messages.empty()) {
        database().SaveUserInboxMessages(messages);
    }
    return messages;
}

std::vector<UserGift> storeGifts(const std::string& data) {
    const auto gifts = storeAll<UserGift>(data);
    // Called after the gifts are stored, so that whoever reacts can find them in the database. An
    // empty answer reports 0.
    giftsArrived(gifts.size());
    return gifts;
}

std::vector<achId> markAchievementsUploaded(const std::string& data) {
    const auto ids = listOf<achId>(data);
    for (const achId& uploaded : ids) {
        if (auto achievement = database().GetAchievementById(uploaded.id)) {
            achievement->isSynced = Status::YES;
            database().updateAchievement(*achievement);
        }
    }
    return ids;
}

// An availed achievement must also be unlocked and completed, so the three flags are set together.
// Ids without a stored achievement are skipped, and the rest are written in one update.
void storeAvailedAchievements(const std::string& data) {
    std::vector<Achievement> changed;
    for (const int id : listOf<int>(data)) {
        if (auto achievement = database().GetAchievementById(id)) {
            achievement->isAvailed = Status::YES;
            achievement->isLocked = Status::NO;
            achievement->isCompleted = Status::YES;
            changed.push_back(std::move(*achievement));
        }
    }
    database().dbConn().update(changed);
}

void storeConfigs(const std::string& data) {
    constexpr int ServerTimeType = -1;
    constexpr int FirstRewardMonth = 201600;
    constexpr int AchievementTypeCount = 100;
    for (const FeaturesConfigJson& entry : listOf<FeaturesConfigJson>(data)) {
        const FeaturesConfig row = DataTypeExtension::ToFeatureConfig(entry);
        // Each row is saved whatever its type, and before its handler runs. Types that fit none of
        // the branches below are only stored.
        database().SaveFeaturesConfig(row);
        if (row.type == ServerTimeType) {
            globals().ServerDateTime = DateTime::parse(row.tag1).value();
            prefs().setDate("ServerDateTime", globals().ServerDateTime);
        } else if (row.type >= FirstRewardMonth) {
            AppManager::instance().HandleDailyRewardResponseFromCloud(row);
        } else if (row.type >= FeaturesTypes::Achievement &&
                   row.type < FeaturesTypes::Achievement + AchievementTypeCount) {
            AppManager::instance().HandleAchievementResponseFromCloud(row);
        }
    }
}

// ---- Designed levels

std::vector<DesignedLevel> uploadedDesignedLevels(const std::string& data) {
    // These rows come from the server, so they are marked as synced, which keeps them from looking
    // like local changes. Nothing is stored here; the callers choose how to save.
    auto levels = listOf<DesignedLevel>(data);
    for (DesignedLevel& level : levels) {
        level.isSynced = Status::YES;
    }
    return levels;
}

void storeSavedDesignedLevels(const std::string& data) {
    for (const DesignedLevel& level : uploadedDesignedLevels(data)) {
        database().SaveDesignedLevel(level);
    }
}

// Updates only levels that are stored already. A result for an unknown level is dropped, since no
// row is created from it.
void storePlayedDesignedLevels(const std::string& data) {
    for (const DesignedLevel& received : listOf<DesignedLevel>(data)) {
        if (auto local = database().GetDesignedLevelById(received._id)) {
            takeResult(*local, received);
            database().SaveDesignedLevel(*local);
        }
    }
}

// Score and time are judged separately, so the outcome can combine two plays: local score 300 and
// time 80 against received 250 and 60 gives 300 and 60. A local score or time of 0 means none and
// never wins. A negative received status is replaced, together with the lock, by the local one.
// Stars and moves are taken from the local row in any case.
void keepBetterResult(DesignedLevel& received, const DesignedLevel& local) {
    if (received.status < 0) {
        received.status = local.status;
        received.isLocked = local.isLocked;
    }
    if (local.score > 0 && local.score > received.score) {
        received.score = local.score;
    }
    if (local.time > 0 && local.time < received.time) {
        received.time = local.time;
    }
    received.stars = local.stars;
    received.moves = local.moves;
}

void storeFriendDesignedLevels(const std::string& data) {
    auto levels = listOf<DesignedLevel>(data);
    for (DesignedLevel& level : levels) {
        if (const auto local = database().GetDesignedLevelById(level._id)) {
            keepBetterResult(level, *local);
        }
        // Comes after the merge, because the local lock may just have been copied in; the first
        // level has to be open for a pack to be playable at all.
        if (level.levelNo == 1) {
            level.isLocked = Status::NO;
        }
        database().dbConn().insertOrReplace(level);
    }
    // The pack is read from the last level, which relies on one answer holding the levels of a
    // single pack. The check also guards back(), which must not be called on an empty list.
    if (!levels.empty()) {
        database().UnlockPreviousLevelsInPack(levels.back().packId);
    }
}

// ---- Tournaments

std::any storeTournaments(const std::string& data) {
    auto tournaments = listOf<Tournament>(data);
    // The table is replaced as a whole, so tournaments missing from the answer disappear, and an
    // empty answer clears it. Parsing comes first: if it throws, the old rows are still there.
    database().dbConn().deleteAll<Tournament>();
    for (Tournament& tournament : tournaments) {
        database().SaveTournament(tournament);
    }
    // The last tournament is read back from the database, so the caller gets the row as stored
    // rather than as received.
    return tournaments.empty() ? std::any() : database().GetTournamentById(tournaments.back()._id).value();
}

void storeTournamentLevels(const std::string& data) {
    auto levels = listOf<TournamentLevel>(data);
    for (TournamentLevel& level : levels) {
        // Local progress is kept only if the level was really played, with a time above 0 or a
        // completed status. Otherwise the server's values, including the lock, stand.
        if (const auto local = database().GetTournamentByTourIdLevelId(level.id, level.tourId);
            local && (local->time > 0 || local->status == GameLevelStatus::COMPLETED)) {
            keepProgress(level, *local);
            level.stars = local->stars;
        }
        if (level.levelNo == 1) {
            level.isLocked = Status::NO;
        }
        database().dbConn().insertOrReplace(level);
    }
    if (!levels.empty()) {
        database().UnlockPreviousLevelsInTournament(levels.back().tourId);
        // Only one tournament's levels are kept at a time: that of the last level received. An
        // empty answer deletes nothing.
        database().DeleteOtherTournamentLevels(levels.back().tourId);
    }
}

void storePlayedTournamentLevels(const std::string& data) {
    for (const TournamentLevel& received : listOf<TournamentLevel>(data)) {
        if (auto local = database().GetTournamentByTourIdLevelId(received.id, received.tourId)) {
            takeResult(*local, received);
            database().dbConn().insertOrReplace(*local);
        }
    }
}

/// The calls that have no result.
void storeOnly(int code, const std::string& data) {
    // Codes that belong to readOnly, or to nobody, also arrive here and must pass through the
    // default without effect.
    switch (code) {
        case Constants::GetGameLevels:
            return storeGameLevels(data);
        case Constants::GetUserLevels:
            return storeUserLevels(data);
        case Constants::GetGameLevelBucket:
            return storeLevelBucket(data);
        case Constants::GetLevelBestScorers:
            return storeBestScorers(data);
        case Constants::GetUserAch:
            return storeAvailedAchievements(data);
        case Constants::GetConfigs:
            return storeConfigs(data);
        case Constants::updateUserDeviceInfo:
            return prefs().setString("isDeviceInfoSynced", "yes");
        case Constants::GetDesignedLevelPack:
            return database().dbConn().insertOrReplace(listOf<DesignedLevelPack>(data));
        case Constants::SaveMyDesignedLevel:
            return storeSavedDesignedLevels(data);
        case Constants::GetMyDesignedLevels:
            return database().dbConn().insertOrReplace(uploadedDesignedLevels(data));
        case Constants::SavePlayedDesignedLevel:
        case Constants::GetPlayedDesignedLevel:
            return storePlayedDesignedLevels(data);
        case Constants::GetFriendDesignedLevels:
            return storeFriendDesignedLevels(data);
        case Constants::GetTournamentLevels:
            return storeTournamentLevels(data);
        case Constants::SaveUserTournamentLevel:
            return storePlayedTournamentLevels(data);
        default:
            return;
    }
}

/// The calls that store nothing. Any other has no result here.
std::any readOnly(int code, const ZOBUResponse& envelope) {
    const std::string& data = envelope.data;
    switch (code) {
        case Constants::GetFrndsProfile:
            // No match gives an empty list here, which is still a value, whereas the calls that
            // use lastOf then give an empty any.
            return listOf<UserProfile>(data);
        case Constants::GetUserProfileByAppleId:
            logError("GetUserProfileByAppleIds Data: {}", data);
            [[fallthrough]];
        case Constants::GetUserProfileByFBId:
            return lastOf(listOf<UserProfile>(data));
        case Constants::GetDailyChallangeLeaderBoard:
        case Constants::GetNormalLevelLeaderBoard:
        case Constants::GetNormalStageLeaderBoard:
        case Constants::GetTournamentLeaderBoard:
        case Constants::GetMyOwnLevelLeaderBoard:
            return listOf<LeaderBoard>(data);
        case Constants::GetMyOwnStageLeaderBoard:
        case Constants::GetOwnLeaderBoardDC:
        case Constants::GetOwnLeaderBoardTour:
            return lastOf(listOf<LeaderBoard>(data));
        case Constants::GetDesignedLevelLeaderBoard:
            return listOf<DesignedLevelLeaderBoard>(data);
        case Constants::UploadImageToCloud:
            return data.empty() ? std::any() : data;
        case Constants::SendGiftRequest:
        case Constants::saveUserSession:
            // The whole envelope is returned, not just its data, so the caller can read the rest
            // of the server's reply.
            return envelope;
        default:
            return {};
    }
}

}  // namespace

// The type inside the result depends on the code: a UserProfile after SaveUserProfile, a list of
// ids after LevelCompletedNormalPlay, the envelope after RemoveMyData. A caller has to cast to
// exactly that type and be ready for an empty any.
std::any applyLegacyAnswer(int code, const ZOBUResponse& envelope) {
    const std::string& data = envelope.data;
    switch (code) {
        case Constants::GetUserProfile:
            return mergeOwnProfile(data);
        case Constants::SaveUserProfile:
            return mergeSavedProfile(data);
        case Constants::LevelCompletedNormalPlay:
            return markLevelsUploaded(data);
        case Constants::GetUserInbox:
            return storeInbox(data);
        // A server's statements are never run.
        case Constants::GetSqlsDef:
        case Constants::GetGifts:
            return storeGifts(data);
        case Constants::GetHintHelperDef:
            return storeAll<HintHelperDef>(data);
        case Constants::GetTournament:
            return storeTournaments(data);
        case Constants::SaveUserAch:
            return markAchievementsUploaded(data);
        case Constants::RemoveMyData:
            // The flag is set after the clean-up, so if that throws, the data is not reported as
            // removed.
            database().cleanUpDB();
            prefs().setString("isDataRemoved", "yes");
            return envelope;
        case Constants::saveUserInstalls:
            prefs().setInt("attributionDone", Status::YES);
            logInfo("Attribution saved to server");
            return envelope;
        default:
            // Both are called without a test because no code is handled by both: one stores or the
            // other answers. If storing throws, no result is returned.
            storeOnly(code, data);
            return readOnly(code, envelope);
    }
}

}  // namespace pellow
