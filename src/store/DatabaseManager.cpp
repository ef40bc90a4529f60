#include "store/DatabaseManager.h"

#include <algorithm>
#include <map>

#include "model/records/Levels.h"
#include "store/DatabaseCheck.h"
#include "store/QuerySupport.h"
#include "store/Schema.h"

namespace pellow {
namespace {

constexpr std::string_view SqliteSignature = "SQLite format 3";
constexpr std::string_view ExecuteSqlError = "Execute sql error = ";

void seedIfMissing(const Path& target, const Path& packaged) {
    if (std::filesystem::exists(target)) {
        return;
    }
    const auto bytes = readFile(packaged);
    if (!bytes || !bytes->starts_with(SqliteSignature)) {
        throw DatabaseError(
            fmt::format("The packaged levels ({}) cannot be read. Please install the game again.", packaged.string()));
    }
    // SQLite would replay the log of a deleted database into the new one.
    std::filesystem::remove(target.string() + "-wal");
    replaceFile(target, *bytes, Durability::Power);
}

DatabaseError damagedFile(const Path& file, std::string_view why) {
    return DatabaseError(
        fmt::format("Your saved game ({}) is damaged or in use by another program, and has been left as it is: {}",
                    file.string(), why));
}

/// What a row of the level table holds of the player's own, as opposed to the level that the package gives.
struct ResultColumn {
    std::string_view name;
    int GameLevel::*value;
};
constexpr ResultColumn ResultColumns[] = {{"isLocked", &GameLevel::isLocked},
                                          {"score", &GameLevel::score},
                                          {"moves", &GameLevel::moves},
                                          {"time", &GameLevel::time},
                                          {"stars", &GameLevel::stars},
                                          {"status", &GameLevel::status},
                                          {"isSynced", &GameLevel::isSynced},
                                          {"hintUsed", &GameLevel::hintUsed},
                                          {"hintPurchased", &GameLevel::hintPurchased},
                                          {"RVShown", &GameLevel::RVShown}};

/// A level table that is missing, empty or without any playable row (its columns being others than the game's) is
/// filled again from the packaged copy. Of the rows that are left, each result column that the table had before this
/// start is kept, by the level's id. All of it is one transaction: when the package cannot be read, the start stops
/// and the file stays as it was.
///
/// `columns` are the table's columns before the start added the ones that it lacked.
void restoreLostLevels(Connection& db, const std::vector<std::string>& columns, const Path& file,
                       const Path& packaged) {
    try {
        // The first playable row ends the search, so a sound file costs next to nothing.
        if (db.integer("SELECT EXISTS (SELECT 1 FROM GameLevel WHERE id IS NOT NULL AND levelNo > 0 AND "
                       "levelDetail <> '')") != 0) {
            return;
        }
    } catch (const DatabaseError& error) {
        throw damagedFile(file, error.what());
    }
    std::vector<GameLevel> levels;
    try {
        levels = Connection(packaged, Connection::Access::ReadOnly)
                     .query<GameLevel>("SELECT * FROM GameLevel WHERE levelDetail <> '' ORDER BY levelNo");
    } catch (const DatabaseError& error) {
        throw damagedFile(file,
                          fmt::format("its levels are lost, and the packaged copy cannot be read: {}", error.what()));
    }
    if (levels.empty()) {
        throw damagedFile(file, "its levels are lost, and the packaged copy holds none");
    }

    std::map<int, GameLevel> kept;
    if (std::ranges::find(columns, "id") != columns.end()) {
        try {
            for (GameLevel& row : db.query<GameLevel>("SELECT * FROM GameLevel WHERE id IS NOT NULL")) {
                kept.emplace(row.id, std::move(row));
            }
        } catch (const DatabaseError& error) {
            logWarning("DatabaseManager: no result of the lost levels could be read: {}", error.what());
        }
    }
    // Levels whose results are gone stay open as far as the profile says the player came, as a restored profile
    // leaves them: played, but without a score.
    int completed = 0;
    try {
        completed = db.integer("SELECT IFNULL(MAX(normalGameLevelsCompleted), 0) FROM UserProfile");
    } catch (const DatabaseError& error) {
        logWarning("DatabaseManager: the profile gives no progress for the lost levels: {}", error.what());
    }
    int results = 0;
    for (GameLevel& level : levels) {
        // First as the profile leaves them, so that a column which is gone, such as the lock, follows the progress.
        if (level.levelNo <= completed + 1) {
            level.isLocked = Status::NO;
            level.status = level.levelNo <= completed ? GameLevelStatus::PLAYING : level.status;
        }
        const auto found = kept.find(level.id);
        if (found == kept.end()) {
            continue;
        }
        ++results;
        for (const ResultColumn& column : ResultColumns) {
            if (std::ranges::find(columns, column.name) != columns.end()) {
                level.*column.value = found->second.*column.value;
            }
        }
    }
    try {
        db.transaction([&] {
            db.dropTable<GameLevel>();
            schema::createTables(db);
            db.insert(levels);
        });
    } catch (const DatabaseError& error) {
        throw damagedFile(file, fmt::format("its levels are lost, and could not be restored: {}", error.what()));
    }
    logWarning("DatabaseManager: the level table was lost; {} levels were restored from {}, {} of them with results",
               levels.size(), packaged.string(), results);
}

std::unique_ptr<Connection> openPlayerFile(const Path& file, bool checkedAhead) {
    try {
        auto db = std::make_unique<Connection>(file, Connection::Access::ReadWrite);
        // Checked before anything is written, so that a damaged file stays as it is for whoever tries to rescue it.
        if (!checkedAhead) {
            if (const auto findings = db->texts("PRAGMA quick_check(1)"); findings.at(0) != "ok") {
                throw DatabaseError(findings.at(0));
            }
        }
        // A commit then waits for no disk, and still survives the process being killed.
        db->executeScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        // Fails when another program holds the write lock.
        db->transaction([] {});
        db->outlastDiskFailures();
        return db;
    } catch (const DatabaseError& error) {
        throw damagedFile(file, error.what());
    }
}

}  // namespace

bool loggingErrors(std::string_view logPrefix, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        logError("{}{}", logPrefix, error.what());
        return false;
    }
}

bool loggingErrors(const Connection& db, std::string_view logPrefix, const std::function<void()>& work) {
    if (db.inTransaction()) {
        work();
        return true;
    }
    return loggingErrors(logPrefix, work);
}

DatabaseManager::DatabaseManager(const Path& dataDir, const Path& packageDir, DatabaseCheck* check)
    : dbPath_(dataDir / Constants::DatabaseName), NewdbPath_(dataDir / (globals().AppVersion + ".sqlite")) {
    // Waited for first, so that nothing touches the files while it reads.
    const bool checkedAhead = check && check->file() == dbPath_ && check->foundSound();
    seedIfMissing(dbPath_, packageDir / Constants::DatabaseName);
    seedIfMissing(NewdbPath_, packageDir / Constants::DatabaseName);
    // SQLite would take an emptied file for a new database, and the player would start again at the first level.
    std::error_code unknown;
    if (std::filesystem::file_size(dbPath_, unknown) == 0 && !unknown) {
        throw damagedFile(dbPath_, "it is empty");
    }
    dbConn_ = openPlayerFile(dbPath_, checkedAhead);
    const auto levelColumns = dbConn_->texts("SELECT name FROM pragma_table_info('GameLevel')");
    CreateTables();
    restoreLostLevels(*dbConn_, levelColumns, dbPath_, packageDir / Constants::DatabaseName);
}

DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::CreateTables() {
    changeSchema(schema::createTables);
}

void DatabaseManager::deleteFCOnPlateformSwitch() {
    resetTable<FeaturesConfig>();
}

void DatabaseManager::changeSchema(const std::function<void(Connection&)>& change) {
    loggingErrors("ERROR : BaseDbManager, createTables() =", [&] { change(*dbConn_); });
}

void DatabaseManager::ExecuteSql(const std::string& sql) {
    loggingErrors(ExecuteSqlError, [&] { dbConn_->executeScript(sql); });
}

bool DatabaseManager::RunBoolSql(const std::string& sql) {
    bool hasRows = false;
    loggingErrors(ExecuteSqlError, [&] { hasRows = !dbConn_->texts(sql).empty(); });
    return hasRows;
}

std::vector<std::string> DatabaseManager::RunSql(const std::string& sql) {
    std::vector<std::string> rows;
    loggingErrors("", [&] {
        Connection second(dbPath_, Connection::Access::ReadWrite);
        second.forEachText(sql, {}, [&](std::string text) { rows.push_back(std::move(text)); });
    });
    return rows;
}

}  // namespace pellow
