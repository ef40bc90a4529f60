/*
 * Runs SQL on a SQLite file and moves records between their fields and the columns of the same
 * name. Nearly all statements pass through `run`, which prepares each SQL text once, binds the
 * values and resets the statement afterwards. `run` and `executeScript` both work inside
 * `attempt`, which turns SQLite's errors into DatabaseError and, if allowed, survives a disk that
 * refuses writes. It does so by copying the file into memory, replaying the open transaction from
 * redo_ and repeating the failed step. `writeBack` later copies the memory database over the file
 * and returns to it.
 */
#include "store/Connection.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Strings.h"

namespace pellow {
namespace {

using Kind = ValueRef::Kind;
using FieldList = std::vector<Fields::Field>;

/// How long a statement waits for another program that holds the file.
constexpr int BusyTimeoutMs = 250;

int openFlags(Connection::Access access) {
    if (access == Connection::Access::ReadOnly) {
        return SQLite::OPEN_READONLY;
    }
    return SQLite::OPEN_READWRITE | (access == Connection::Access::Create ? SQLite::OPEN_CREATE : 0);
}

// SQLite's own exception carries the error code, which the new one drops. Code that has to look at
// the code, as `attempt` does, must therefore catch it inside `work`.
template <class Work>
void translatingErrors(const Work& work) {
    try {
        work();
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(error.what());
    }
}

// The failures that a copy in memory can get round: a full disk, or a write, a sync or a growth of
// the shared memory file that failed. Others, such as a broken constraint or a busy file, would
// come back in memory or may pass, so they go to the caller.
bool isRefusedWrite(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_FULL || error.getExtendedErrorCode() == SQLITE_IOERR_WRITE ||
           error.getExtendedErrorCode() == SQLITE_IOERR_FSYNC || error.getExtendedErrorCode() == SQLITE_IOERR_SHMSIZE;
}

std::unique_ptr<SQLite::Database> openDatabase(const std::string& name, Connection::Access access) {
    // A connection belongs to one thread, so SQLite need not take a lock for every value that is read.
    const int flags = openFlags(access) | SQLite::OPEN_NOMUTEX;
    auto database = std::make_unique<SQLite::Database>(name, flags, BusyTimeoutMs);
    // Left on, this would read a misspelt column name in double quotes as a text.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    return database;
}

/// All or nothing.
void copyDatabase(SQLite::Database& from, SQLite::Database& to) {
    // One step without a page count copies all pages. A busy or locked database is returned as a
    // status and not thrown, so anything but SQLITE_DONE has to become an exception here.
    if (const int status = SQLite::Backup(to, from).executeStep(); status != SQLITE_DONE) {
        throw SQLite::Exception(sqlite3_errstr(status), status);
    }
}

[[noreturn]] void throwNotAColumn() {
    throw std::logic_error("Only numbers and texts can be stored in a column");
}

void bindValue(SQLite::Statement& statement, int index, const SqlValue& argument) {
    if (const auto* integer = std::get_if<std::int64_t>(&argument.value)) {
        statement.bind(index, *integer);
    } else if (const auto* real = std::get_if<double>(&argument.value)) {
        statement.bind(index, *real);
    } else if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
        // The view need not end in a zero byte, so the text goes through a string, which SQLite
        // copies.
        statement.bind(index, std::string(*text));
    } else {
        // An argument without a value, such as an empty optional text, is bound as NULL.
        statement.bind(index);
    }
}

void bindField(SQLite::Statement& statement, int index, ValueRef field) {
    switch (field.kind()) {
        case Kind::Bool:
            return statement.bind(index, field.as<bool>() ? 1 : 0);
        case Kind::Integer:
            return statement.bind(index, field.integer());
        case Kind::Float:
            return statement.bind(index, static_cast<double>(field.as<float>()));
        case Kind::Double:
            return statement.bind(index, field.as<double>());
        case Kind::Text:
            // SQLite keeps a pointer into the record, so the record must stay unchanged until the
            // statement has run and its bindings are cleared.
            return statement.bindNoCopy(index, field.as<std::string>());
        case Kind::Nullable:
            return field.size() == 0 ? statement.bind(index) : bindField(statement, index, field.at(0));
        default:
            throwNotAColumn();
    }
}

void readField(const SQLite::Column& column, ValueRef field) {
    switch (field.kind()) {
        case Kind::Bool:
            field.as<bool>() = column.getInt64() != 0;
            return;
        case Kind::Integer:
            field.setInteger(column.getInt64());
            return;
        case Kind::Float:
            field.as<float>() = static_cast<float>(column.getDouble());
            return;
        case Kind::Double:
            field.as<double>() = column.getDouble();
            return;
        case Kind::Text:
            field.as<std::string>() = column.getString();
            return;
        case Kind::Nullable:
            // Appending makes the optional hold a value, which is then filled. `read` skips NULL
            // columns before it gets here, so an optional stays empty for NULL.
            return readField(column, field.append());
        default:
            throwNotAColumn();
    }
}

/// For each field, the result column of its name, or -1.
std::vector<int> matchColumns(const SQLite::Statement& statement, const FieldList& fields) {
    // For the fields id and score and a result with the columns SCORE and ts, this gives {-1, 0}.
    // If two result columns have the same name, the later one wins.
    std::vector<int> columns(fields.size(), -1);
    for (int column = 0; column < statement.getColumnCount(); ++column) {
        const std::string_view name = statement.getColumnName(column);
        const auto field = std::ranges::find_if(fields, [&](const auto& f) { return equalsIgnoreCase(f.name, name); });
        if (field != fields.end()) {
            columns[field - fields.begin()] = column;
        }
    }
    return columns;
}

/// Changes the sample's value.
std::string_view columnType(ValueRef sample) {
    switch (sample.kind()) {
        case Kind::Bool:
            return "integer";
        case Kind::Integer:
            // Tries the largest 64-bit number on the field: if it fits, the column is a bigint,
            // otherwise an integer.
            return sample.setInteger(std::numeric_limits<std::int64_t>::max()) ? "bigint" : "integer";
        case Kind::Float:
        case Kind::Double:
            return "float";
        case Kind::Text:
            return "varchar";
        case Kind::Nullable:
            return columnType(sample.append());
        default:
            throwNotAColumn();
    }
}

std::string columnDefinition(const Fields::Field& field) {
    return fmt::format("\"{}\" {}", field.name, columnType(field.value));
}

std::string tableDefinition(std::string_view table, const FieldList& fields) {
    std::vector<std::string> columns;
    std::vector<std::string> keys;
    for (const auto& field : fields) {
        columns.push_back(columnDefinition(field));
        if (field.role == FieldRole::Key) {
            keys.push_back(fmt::format("\"{}\"", field.name));
        } else if (field.role == FieldRole::AutoKey) {
            // SQLite allows autoincrement on just a column typed exactly "integer" and declared as
            // the key in place. An automatic key must therefore not be a 64-bit field, which would
            // be typed "bigint".
            columns.back() += " primary key autoincrement";
        }
    }
    // Plain keys are gathered into one clause at the end, since a key may span several columns: a
    // and b give primary key ("a", "b").
    if (!keys.empty()) {
        columns.push_back(fmt::format("primary key ({})", join(keys, ", ")));
    }
    return fmt::format("CREATE TABLE \"{}\" ({})", table, join(columns, ", "));
}

bool namesInclude(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::any_of(names, [&](const std::string& other) { return equalsIgnoreCase(other, name); });
}

std::string insertSql(std::string_view verb, std::string_view table, const FieldList& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) {
        names.push_back(fmt::format("\"{}\"", field.name));
    }
    const std::vector<std::string> places(fields.size(), "?");
    return fmt::format("{} INTO \"{}\" ({}) VALUES ({})", verb, table, join(names, ","), join(places, ","));
}

/// Parameters are numbered in field order, so that an update binds as an insert does.
std::string updateSql(std::string_view table, const FieldList& fields) {
    std::vector<std::string> assignments;
    std::vector<std::string> conditions;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // With the key id followed by score and stars, this yields SET "score" = ?2, "stars" = ?3
        // WHERE "id" = ?1. An automatic key counts as a condition too.
        const bool isKey = fields[i].role != FieldRole::Plain;
        (isKey ? conditions : assignments).push_back(fmt::format("\"{}\" = ?{}", fields[i].name, i + 1));
    }
    if (conditions.empty()) {
        throw DatabaseError(fmt::format("Cannot update {}: it has no primary key", table));
    }
    return fmt::format("UPDATE \"{}\" SET {} WHERE {}", table, join(assignments, ", "), join(conditions, " AND "));
}

/// Leaves a kept statement holding neither a lock nor a pointer into a record.
struct ResetOnExit {
    SQLite::Statement& statement;

    ~ResetOnExit() {
        // Resetting a statement that failed reports its error again. The variant that does not
        // throw is needed, as this may run while another exception is on its way.
        statement.tryReset();
        statement.clearBindings();
    }
};

}  // namespace

Connection::Connection(const Path& file, Access access) {
    translatingErrors([&] { database_ = openDatabase(file.string(), access); });
}

// The last chance to save what is held in memory. If a transaction is open or the disk still
// refuses, those changes are lost with the copy.
Connection::~Connection() {
    writeBack();
}

int Connection::execute(std::string_view sql, SqlArgs args) {
    int changed = 0;
    // A statement that returns rows fails here, because `exec` expects none.
    run(sql, args, [&](SQLite::Statement& statement) { changed = statement.exec(); });
    return changed;
}

void Connection::executeScript(const std::string& sql) {
    forgetStatements();
    attempt([&] {
        database_->exec(sql);
        if (outlastsDiskFailures_ && inTransaction()) {
            // Recorded after it has succeeded, since `attempt` repeats a failed script itself. The
            // line break ends a comment on the script's last line, which would otherwise swallow
            // the semicolon.
            redo_ += sql + "\n;";
        }
    });
}

// BEGIN IMMEDIATE takes the write lock at once, so a busy file shows before any work is done.
// Inner levels can share one savepoint name, because SQLite picks the most recent savepoint of
// that name.
void Connection::transaction(const std::function<void()>& work) {
    const bool outermost = !inTransaction();
    execute(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    try {
        work();
        // The commit stands inside the try block, so that a commit that fails is rolled back as
        // well.
        execute(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        rollBack(outermost);
        throw;
    }
}

void Connection::rollBack(bool outermost) noexcept {
    forgetStatements();
    // This fails when SQLite has already rolled back by itself, as it does on a full disk.
    const char* sql = outermost ? "ROLLBACK;" : "ROLLBACK TO nested; RELEASE nested;";
    database_->tryExec(sql);
    // A replay must take back the inner work too, so the rollback joins the record. After an
    // outermost rollback the record is stale, and the next `attempt` clears it.
    redo_ += sql;
}

bool Connection::inTransaction() const {
    // SQLite switches autocommit off between BEGIN and the end of the transaction. Asking it,
    // instead of keeping a count, also notices a transaction that SQLite ended by itself.
    return sqlite3_get_autocommit(database_->getHandle()) == 0;
}

// May run `work` twice, so `work` must reach the database through database_ and hold no statement
// from outside: the first run's statements are gone by the second.
void Connection::attempt(const std::function<void()>& work) {
    if (!inTransaction()) {
        redo_.clear();
    }
    translatingErrors([&] {
        try {
            work();
        } catch (const SQLite::Exception& error) {
            // Once the connection is on the copy in memory there is nowhere further to move, so a
            // refused write then fails like any other error.
            if (!outlastsDiskFailures_ || hasUnsavedChanges() || !isRefusedWrite(error)) {
                throw;
            }
            moveToMemory();
            work();
        }
    });
}

void Connection::moveToMemory() {
    forgetStatements();
    // Ends the transaction if SQLite has not done so. The copy must hold just what was committed,
    // because redo_ begins with the BEGIN and brings the rest.
    database_->tryExec("ROLLBACK");
    auto copy = openDatabase(":memory:", Access::Create);
    copyDatabase(*database_, *copy);
    copy->exec(redo_);
    // Comes last, so that a failed copy or replay leaves the connection on the file.
    refusingFile_ = std::exchange(database_, std::move(copy));
}

void Connection::writeBack() {
    // Inside a transaction the copy holds work that may still be rolled back, so it must not reach
    // the file.
    if (!hasUnsavedChanges() || inTransaction()) {
        return;
    }
    try {
        copyDatabase(*database_, *refusingFile_);
        // The kept statements belong to the copy in memory and must be gone before the next line
        // closes it. That line also empties refusingFile_, which ends the unsaved state.
        forgetStatements();
        database_ = std::move(refusingFile_);
    } catch (const SQLite::Exception&) {
        // Still refused: `hasUnsavedChanges` goes on saying so.
    }
}

/// A kept statement remembers its number of columns, so it must not outlive the schema it was made for.
void Connection::forgetStatements() {
    statements_.clear();
}

int Connection::integer(std::string_view sql, SqlArgs args) {
    int value = 0;
    run(sql, args, [&](SQLite::Statement& statement) {
        if (statement.executeStep()) {
            value = statement.getColumn(0).getInt();
        }
    });
    return value;
}

void Connection::forEachText(std::string_view sql, SqlArgs args, const std::function<void(std::string)>& onRow) {
    run(sql, args, [&](SQLite::Statement& statement) {
        while (statement.executeStep()) {
            onRow(statement.getColumn(0).getString());
        }
    });
}

std::vector<std::string> Connection::texts(std::string_view sql, SqlArgs args) {
    std::vector<std::string> rows;
    forEachText(sql, args, [&](std::string text) { rows.push_back(std::move(text)); });
    return rows;
}

void Connection::createTable(std::string_view table, ValueRef sample) {
    const FieldList fields = Fields::of(sample);
    const auto existing = texts("SELECT name FROM pragma_table_info(?)", {table});
    if (existing.empty()) {
        executeScript(tableDefinition(table, fields));
        return;
    }
    // Columns are just added: an existing one keeps its type, and one without a field stays. In
    // older rows the new column is NULL, so reading them leaves the field at its default.
    for (const auto& field : fields) {
        if (!namesInclude(existing, field.name)) {
            executeScript(fmt::format("ALTER TABLE \"{}\" ADD COLUMN {}", table, columnDefinition(field)));
        }
    }
}

void Connection::dropTable(std::string_view table) {
    executeScript(fmt::format("DROP TABLE IF EXISTS \"{}\"", table));
}

void Connection::deleteAll(std::string_view table) {
    execute(fmt::format("DELETE FROM \"{}\"", table));
}

void Connection::read(std::string_view sql, SqlArgs args, ValueRef into) {
    const bool onlyFirst = into.kind() == Kind::Nullable;
    run(sql, args, [&](SQLite::Statement& statement) {
        std::vector<int> columns;
        // The test comes before the step, so a single record stops after one row without a LIMIT
        // in the SQL.
        while (!(onlyFirst && into.size() > 0) && statement.executeStep()) {
            // The fields point into the new element, so they are taken afresh for each row. Their
            // order is the same each time, which is why the columns are matched just once.
            const FieldList fields = Fields::of(into.append());
            if (columns.empty()) {
                columns = matchColumns(statement, fields);
            }
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (columns[i] < 0) {
                    continue;
                }
                if (const SQLite::Column column = statement.getColumn(columns[i]); !column.isNull()) {
                    readField(column, fields[i].value);
                }
            }
        }
    });
}

void Connection::writeRow(Write how, std::string_view table, ValueRef row) {
    const FieldList fields = Fields::of(row);
    run(writeSql(how, table, fields), {}, [&](SQLite::Statement& statement) {
        int index = 0;
        for (const auto& field : fields) {
            ++index;
            // An automatic key of 0 stays unbound, which SQLite reads as NULL and numbers itself.
            // This relies on `run` clearing the bindings, or the key of an earlier row would be
            // used again. The index still advances, to keep the later fields on their own
            // parameters.
            if (field.role != FieldRole::AutoKey || field.value.integer() != 0) {
                bindField(statement, index, field.value);
            }
        }
        statement.exec();
    });
}

void Connection::writeRows(Write how, std::string_view table, ValueRef rows) {
    // If the third row fails, the first two are taken back. Within an open transaction this is a
    // savepoint, so the caller's earlier work stays.
    transaction([&] {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            writeRow(how, table, rows.at(i));
        }
    });
}

const std::string& Connection::writeSql(Write how, std::string_view table, const FieldList& fields) {
    // The map keeps just a view of the table name, so the name must outlive the connection, as the
    // constant names in TableOf do. The returned reference stays valid when further entries are
    // added.
    std::string& sql = writeSql_[{how, table}];
    if (sql.empty() && how == Write::Update) {
        sql = updateSql(table, fields);
    } else if (sql.empty()) {
        sql = insertSql(how == Write::Insert ? "INSERT" : "INSERT OR REPLACE", table, fields);
    }
    return sql;
}

void Connection::run(std::string_view sql, SqlArgs args, const std::function<void(SQLite::Statement&)>& use) {
    attempt([&] {
        auto kept = statements_.find(sql);
        if (kept == statements_.end()) {
            // Prepared for the current database_, hence the kept statements are dropped whenever
            // the connection changes databases.
            kept = statements_.emplace(sql, std::make_unique<SQLite::Statement>(*database_, std::string(sql))).first;
        }
        SQLite::Statement& statement = *kept->second;
        const ResetOnExit reset{statement};
        int index = 0;
        for (const SqlValue& argument : args) {
            bindValue(statement, ++index, argument);
        }
        use(statement);
        // No result columns means that the statement is no query. BEGIN is recorded, as the
        // transaction is open by now; COMMIT is not. The expanded SQL has the bound values written
        // in, so it must be read before `reset` clears them. After one insert redo_ holds the
        // BEGIN and that INSERT with its values.
        if (outlastsDiskFailures_ && inTransaction() && statement.getColumnCount() == 0) {
            redo_ += statement.getExpandedSQL() + ";";
        }
    });
}

}  // namespace pellow
