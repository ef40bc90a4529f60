#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Files.h"
#include "base/Record.h"
#include "store/Tables.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace pellow {

/// SQLite refused a file or a statement.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value for one "?" of a statement. A text is not copied: it must outlive the call.
struct SqlValue {
    SqlValue(int number) : value(std::int64_t{number}) {}
    SqlValue(std::int64_t number) : value(number) {}
    SqlValue(double number) : value(number) {}
    SqlValue(const char* text) : value(std::string_view(text)) {}
    SqlValue(std::string_view text) : value(text) {}
    SqlValue(const std::string& text) : value(std::string_view(text)) {}
    SqlValue(const std::optional<std::string>& text) {
        if (text) {
            value = std::string_view(*text);
        }
    }

    std::variant<std::monostate, std::int64_t, double, std::string_view> value;
};

using SqlArgs = std::initializer_list<SqlValue>;

/// An open SQLite file that reads and writes records: a field is the column of the same name, whatever its case.
///
/// Statements are prepared once and kept, so their text should be constant, with every value bound. All failures throw
/// DatabaseError.
class Connection {
public:
    enum class Access { ReadOnly, ReadWrite, Create };

    Connection(const Path& file, Access access);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Runs one statement that changes rows, and answers how many it changed.
    int execute(std::string_view sql, SqlArgs args = {});
    /// Runs any number of statements without keeping them. Whatever changes the schema must come this way.
    void executeScript(const std::string& sql);
    /// Runs `work`, and takes back all that it wrote if it throws. Transactions may nest.
    void transaction(const std::function<void()>& work);
    bool inTransaction() const;

    /// From now on a write that the disk refuses does not fail: the connection carries on with a copy of the database
    /// in memory, until `writeBack` succeeds. The file stays as it was after the last write that it took.
    void outlastDiskFailures() { outlastsDiskFailures_ = true; }
    bool hasUnsavedChanges() const { return refusingFile_ != nullptr; }
    /// Tries to bring the file up to date, in one step, and to return to it.
    void writeBack();

    /// A column without a field is ignored; a field without a column, or with NULL in it, keeps its default.
    template <Record T>
    std::vector<T> query(std::string_view sql, SqlArgs args = {}) {
        std::vector<T> rows;
        read(sql, args, ValueRef(rows));
        return rows;
    }

    template <Record T>
    std::optional<T> first(std::string_view sql, SqlArgs args = {}) {
        std::optional<T> row;
        read(sql, args, ValueRef(row));
        return row;
    }

    /// The first column of the first row; 0 for NULL or no row.
    int integer(std::string_view sql, SqlArgs args = {});
    /// Hands over the first column of each row, as text. `onRow` must not use this connection.
    void forEachText(std::string_view sql, SqlArgs args, const std::function<void(std::string)>& onRow);
    std::vector<std::string> texts(std::string_view sql, SqlArgs args = {});

    /// Creates the record's table or, when it exists, adds the columns that it lacks.
    template <Record T>
    void createTable() {
        T sample{};
        createTable(TableOf<T>::Name, ValueRef(sample));
    }

    template <class T>
    void dropTable() {
        dropTable(TableOf<T>::Name);
    }

    template <Record T>
    void recreateTable() {
        transaction([this] {
            dropTable<T>();
            createTable<T>();
        });
    }

    template <class T>
    void deleteAll() {
        deleteAll(TableOf<T>::Name);
    }

    /// Each of these takes a record or a vector of records; a vector is written as one transaction. An automatic key
    /// that is 0 is numbered by the database.
    template <class T>
    void insert(const T& rows) {
        write(Write::Insert, rows);
    }

    template <class T>
    void insertOrReplace(const T& rows) {
        write(Write::Replace, rows);
    }

    /// Finds the row by the record's key, which may span several columns, and sets all its other columns.
    template <class T>
    void update(const T& rows) {
        write(Write::Update, rows);
    }

private:
    enum class Write { Insert, Replace, Update };

    template <class T>
    void write(Write how, const T& row) {
        writeRow(how, TableOf<T>::Name, ValueRef(const_cast<T&>(row)));
    }

    template <class T>
    void write(Write how, const std::vector<T>& rows) {
        writeRows(how, TableOf<T>::Name, ValueRef(const_cast<std::vector<T>&>(rows)));
    }

    void createTable(std::string_view table, ValueRef sample);
    void dropTable(std::string_view table);
    void deleteAll(std::string_view table);
    void read(std::string_view sql, SqlArgs args, ValueRef into);
    void writeRow(Write how, std::string_view table, ValueRef row);
    void writeRows(Write how, std::string_view table, ValueRef rows);
    const std::string& writeSql(Write how, std::string_view table, const std::vector<Fields::Field>& fields);
    void run(std::string_view sql, SqlArgs args, const std::function<void(SQLite::Statement&)>& use);
    void attempt(const std::function<void()>& work);
    void moveToMemory();
    void rollBack(bool outermost) noexcept;
    void forgetStatements();

    std::unique_ptr<SQLite::Database> database_;
    /// The file, while `database_` is its copy in memory.
    std::unique_ptr<SQLite::Database> refusingFile_;
    bool outlastsDiskFailures_ = false;
    /// The statements of the open transaction, which SQLite takes back when the disk refuses it.
    std::string redo_;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements_;
    std::map<std::pair<Write, std::string_view>, std::string> writeSql_;
};

}  // namespace pellow
