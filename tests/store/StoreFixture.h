#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "model/Model.h"
#include "platform/local/LocalPlatform.h"
#include "store/Connection.h"
#include "store/DatabaseCheck.h"
#include "store/DatabaseManager.h"
#include "support/TempDir.h"

namespace pellow::test {

/// A database on real files, with a small package of its own. It is Wednesday, 4 March 2026.
class StoreTest : public testing::Test, public Owner {
protected:
    /// Level ids differ from level numbers, so that a query that mixes them up fails.
    static constexpr int idOf(int levelNo) { return levelNo + 10'000; }

    StoreTest();

    /// Writes a database with this many levels, each with the `levelDetail` "<label> <number>".
    static void writeDatabase(const Path& file, int levelCount, std::string_view label);
    /// Starts the game anew, on a package of 120 levels unless the test has written another.
    void start(DatabaseCheck* check = nullptr);
    void startWithProfile();
    void solve(int levelNo, int seconds);
    void solveUpTo(int lastLevelNo);

    Path playerFile() const { return data / Constants::DatabaseName; }
    Path packagedFile() const { return package / Constants::DatabaseName; }
    Connection& sql() { return db->dbConn(); }
    static GameState& state() { return *globals().currentGameState; }

    TempDir data;
    TempDir package;
    Log log;
    std::string logged;
    VirtualClock clock{DateTime(2026, 3, 4, 9)};
    GameRandom random{1};
    platform::LocalPlatform platform{{.dataDir = data.path()}};
    Model model;
    std::optional<DatabaseManager> db;
};

/// One field of each row.
template <class Row, class Field, class Owner>
std::vector<Field> column(const std::vector<Row>& rows, Field Owner::*field) {
    std::vector<Field> values;
    for (const Row& row : rows) {
        values.push_back(row.*field);
    }
    return values;
}

}  // namespace pellow::test
