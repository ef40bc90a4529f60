/*
 * Reads and writes the packs of player-designed levels and the levels in them, in the tables
 * DesignedLevelPack and DesignedLevel. Reading a level for play replaces texts that are too long,
 * and listing a pack leaves the texts out, so a huge row costs little on either path. Saving a
 * level also recounts its pack, so the level count stored with the pack follows the level table.
 * Throughout, isLocked is -100 for an open level and 100 for a locked one, and a status of 100
 * marks a level as completed or a pack as published.
 */
#include "base/Strings.h"
#include "model/records/Designer.h"
#include "puzzle/Design.h"
#include "store/QuerySupport.h"

namespace pellow {
namespace {

/// The columns of a designed level other than its two texts, which are as long as whoever wrote the row liked.
std::string columnsButTexts() {
    // The sample serves only to list the record's field names, so a field added to DesignedLevel
    // joins these queries by itself. The two texts are left for boundedTexts to supply, or for a
    // list to do without.
    DesignedLevel sample;
    std::vector<std::string> names;
    for (const Fields::Field& field : Fields::of(ValueRef(sample))) {
        if (field.name != "levelDetail" && field.name != "levelSolution") {
            names.emplace_back(field.name);
        }
    }
    return join(names, ", ");
}

/// A level text longer than a design can be is read as an empty object, which says that the level cannot be played,
/// and such a solution as none. SQLite measures them without handing them over.
std::string boundedTexts() {
    // fmt turns the doubled braces into the literal '{}', and {0} puts the same limit into both
    // tests. The second CASE has no ELSE, so SQLite yields NULL there. The AS names keep the
    // columns under the names of the record's fields.
    return fmt::format(
        "CASE WHEN length(levelDetail) <= {0} THEN levelDetail ELSE '{{}}' END AS levelDetail, "
        "CASE WHEN length(levelSolution) <= {0} THEN levelSolution END AS levelSolution",
        Design::MaxTextBytes);
}

}  // namespace

void DatabaseManager::SaveDesignedLevelPack(const DesignedLevelPack& pack) {
    dbConn_->insertOrReplace(pack);
}

std::optional<DesignedLevelPack> DatabaseManager::GetDesignedLevelPackById(std::string_view packId) {
    return dbConn_->first<DesignedLevelPack>("SELECT * FROM DesignedLevelPack WHERE _id = ?", {packId});
}

// The player's own packs come back whatever their status, with `played` as stored. For another
// creator only published packs remain, and `played` is counted afresh from the levels.
std::vector<DesignedLevelPack> DatabaseManager::GetDesignedLevelPack(std::string_view userId) {
    auto packs = dbConn_->query<DesignedLevelPack>(
        "SELECT * FROM DesignedLevelPack WHERE creatorId = ? ORDER BY updatedAt DESC", {userId});
    if (userId == playerId()) {
        return packs;
    }
    // Filtering comes before the loop, which runs one query per pack, so no count is spent on a
    // pack that is dropped.
    std::erase_if(packs, [](const auto& pack) { return pack.status != FriendLevelsPackStatus::Published; });
    for (DesignedLevelPack& pack : packs) {
        // A pack with five stored levels, three of them at status 100, gets 3. The count goes into
        // the returned copy only, not into the table.
        pack.played =
            dbConn_->integer("SELECT count(*) FROM DesignedLevel WHERE packId = ? AND status = 100", {pack._id});
    }
    return packs;
}

// Gives one row for each creator other than the player: someone with three published packs appears
// once, with the details of the pack updated last.
std::vector<LevelDesignerFriends> DatabaseManager::GetFriendsHavingLevelPacks() {
    // Beside MAX, SQLite takes the other columns from the row that holds the maximum.
    return dbConn_->query<LevelDesignerFriends>(
        "SELECT creatorId, firstName, country, userImgUrl, facebookId, careerRank, MAX(updatedAt) AS updatedAt "
        "FROM DesignedLevelPack WHERE creatorId <> ? AND status = 100 AND facebookId <> '' "
        "GROUP BY creatorId ORDER BY updatedAt DESC",
        {playerId()});
}

void DatabaseManager::SaveDesignedLevel(const DesignedLevel& level) {
    // The level and its pack's count change together, so a failure between the two statements
    // cannot leave a count that disagrees with the rows.
    dbConn_->transaction([&] {
        dbConn_->insertOrReplace(level);
        // The total is counted again rather than raised by one, so saving a level twice is
        // harmless: a fifth level makes it 5, and saving that level again leaves it at 5. ?1
        // stands in both places for the one bound pack id.
        const int packsCounted = dbConn_->execute(
            "UPDATE DesignedLevelPack SET totalLevel = (SELECT count(*) FROM DesignedLevel WHERE packId = ?1) "
            "WHERE _id = ?1",
            {level.packId});
        // No updated row means that no pack has this id. The level is kept all the same, and only
        // the log tells of it.
        if (packsCounted == 0) {
            logError("Pack Id is Null ");
        }
    });
}

// Returns the row with its texts at full length. Play goes through GetDesignedLevelToPlay, which
// bounds them.
std::optional<DesignedLevel> DatabaseManager::GetDesignedLevelById(std::string_view id) {
    return dbConn_->first<DesignedLevel>("SELECT * FROM DesignedLevel WHERE _id = ?", {id});
}

std::optional<DesignedLevel> DatabaseManager::GetDesignedLevelToPlay(std::string_view id) {
    return dbConn_->first<DesignedLevel>(
        fmt::format("SELECT {}, {} FROM DesignedLevel WHERE _id = ?", columnsButTexts(), boundedTexts()), {id});
}

// `choice` is pasted into the SQL, so it must be a condition built by the program, as levelChoice
// does. It has to hold exactly one placeholder, which comes after the one for the pack and so
// receives levelNo.
std::optional<DesignedLevel> DatabaseManager::GetDesignedLevelToPlay(std::string_view packId, std::string_view choice,
                                                                     int levelNo) {
    return dbConn_->first<DesignedLevel>(fmt::format("SELECT {}, {} FROM DesignedLevel WHERE packId = ? AND {}",
                                                     columnsButTexts(), boundedTexts(), choice),
                                         {packId, levelNo});
}

// These rows carry no level texts, so they suit a list but must not be handed to
// SaveDesignedLevel, which would replace the stored row with one that lacks them. createdAt
// settles the order of levels that share a number.
std::vector<DesignedLevel> DatabaseManager::GetDesignedLevelByPackId(std::string_view packId) {
    return dbConn_->query<DesignedLevel>(
        fmt::format("SELECT {} FROM DesignedLevel WHERE packId = ? ORDER BY levelNo, createdAt", columnsButTexts()),
        {packId});
}

std::optional<DesignedLevel> DatabaseManager::GetLatestDesignedLevelInPack(std::string_view packId) {
    // MyPacksLevels stands in the place of a pack id and asks for the newest level that the player
    // created in whichever pack.
    if (packId == MyPacksLevels) {
        return dbConn_->first<DesignedLevel>(
            "SELECT * FROM DesignedLevel WHERE creatorId = ? ORDER BY updatedAt DESC LIMIT 1", {playerId()});
    }
    return dbConn_->first<DesignedLevel>("SELECT * FROM DesignedLevel WHERE packId = ? ORDER BY updatedAt DESC LIMIT 1",
                                         {packId});
}

// Returns the whole level with the highest number, not the number alone, and nothing for a pack
// without levels.
std::optional<DesignedLevel> DatabaseManager::GetMaxLevelNoFromPack(std::string_view packId) {
    return dbConn_->first<DesignedLevel>("SELECT * FROM DesignedLevel WHERE packId = ? ORDER BY levelNo DESC LIMIT 1",
                                         {packId});
}

std::vector<DesignedLevel> DatabaseManager::GetNonSyncedMyDesignedLevel() {
    return dbConn_->query<DesignedLevel>(
        "SELECT * FROM DesignedLevel WHERE creatorId = ? AND isSynced < 0 ORDER BY levelNo", {playerId()});
}

// The counterpart of GetNonSyncedMyDesignedLevel for levels by other creators: only completed ones
// qualify.
std::vector<DesignedLevel> DatabaseManager::GetNonSyncedPlayedFriendsDesignedLevel() {
    return dbConn_->query<DesignedLevel>(
        "SELECT * FROM DesignedLevel WHERE creatorId <> ? AND status = 100 AND isSynced < 0", {playerId()});
}

// Touches the solution alone, so results, lock and updatedAt stay as they were. An unknown id
// changes nothing.
void DatabaseManager::SaveSolutionJsonForDesignLevel(std::string_view id, std::string_view solution) {
    dbConn_->execute("UPDATE DesignedLevel SET levelSolution = ? WHERE _id = ?", {solution, id});
}

// Makes sure that a pack has a level to play and no locked gaps below the highest open one. With
// levels 1 and 2 completed and 3 to 5 locked, nothing is playable, so 3 is opened. With 1 and 4
// open and 4 unfinished, nothing new is opened at the top, but 2 and 3 are.
void DatabaseManager::UnlockPreviousLevelsInPack(std::string_view packId) {
    const int playable = dbConn_->integer(
        "SELECT count(*) FROM DesignedLevel WHERE packId = ? AND isLocked = -100 AND status < 100", {packId});
    if (playable == 0) {
        dbConn_->execute(
            "UPDATE DesignedLevel SET isLocked = -100 WHERE _id = "
            "(SELECT _id FROM DesignedLevel WHERE packId = ? AND isLocked = 100 ORDER BY levelNo LIMIT 1)",
            {packId});
    }
    // Read after the step above, so that a level just opened counts as the highest open one.
    const int last =
        dbConn_->integer("SELECT MAX(levelNo) FROM DesignedLevel WHERE packId = ? AND isLocked = -100", {packId});
    dbConn_->execute("UPDATE DesignedLevel SET isLocked = -100 WHERE packId = ? AND levelNo < ?", {packId, last});
}

}  // namespace pellow
