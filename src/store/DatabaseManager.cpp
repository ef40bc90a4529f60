#include "store/DatabaseManager.h"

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

std::unique_ptr<Connection> openPlayerFile(const Path& file) {
    try {
        auto db = std::make_unique<Connection>(file, Connection::Access::ReadWrite);
        // Checked before anything is written, so that a damaged file stays as it is for whoever tries to rescue it.
        if (const auto findings = db->texts("PRAGMA quick_check(1)"); findings.at(0) != "ok") {
            throw DatabaseError(findings.at(0));
        }
        // A commit then waits for no disk, and still survives the process being killed.
        db->executeScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        // Fails when another program holds the write lock.
        db->transaction([] {});
        db->outlastDiskFailures();
        return db;
    } catch (const DatabaseError& error) {
        throw DatabaseError(
            fmt::format("Your saved game ({}) is damaged or in use by another program, and has been left as it is: {}",
                        file.string(), error.what()));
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

DatabaseManager::DatabaseManager(const Path& dataDir, const Path& packageDir)
    : dbPath_(dataDir / Constants::DatabaseName), NewdbPath_(dataDir / (globals().AppVersion + ".sqlite")) {
    seedIfMissing(dbPath_, packageDir / Constants::DatabaseName);
    seedIfMissing(NewdbPath_, packageDir / Constants::DatabaseName);
    dbConn_ = openPlayerFile(dbPath_);
    CreateTables();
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
