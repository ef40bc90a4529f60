/*
 * Checks the answers of the local document store against a small model and against the SQLite file
 * beneath it. The model, from kindOf up to expected, answers a query over plain pairs of id and
 * document, and the first test wants select and count to agree with it on a long list of queries.
 * Other tests open the file through a connection of their own, to damage rows, to write as an
 * older program would or to fill it quickly, and then ask the store.
 */
#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "base/Clock.h"
#include "base/Log.h"
#include "platform/PlatformTest.h"
#include "platform/local/LocalDocumentStore.h"
#include "support/TempDir.h"

namespace pellow::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The answers as the store gave them when it read a whole collection and sorted it in memory: every value of a
// filter's own kind, the kinds in this order, numbers by value, text byte by byte, then ties by id.

enum class Kind { Null, Bool, Number, Timestamp, Text, Other };

// The enumerators stand in sort order, so moving one changes what compare returns. Lists, and
// objects that readTimestamp cannot read, fall to Other.
Kind kindOf(const Json& value) {
    if (value.is_null()) {
        return Kind::Null;
    }
    if (value.is_boolean()) {
        return Kind::Bool;
    }
    if (value.is_number()) {
        return Kind::Number;
    }
    if (value.is_string()) {
        return Kind::Text;
    }
    return readTimestamp(value) ? Kind::Timestamp : Kind::Other;
}

// Kinds decide first, so the text "7" comes after the number 8. Only within one kind do the values
// count.
std::strong_ordering compare(const Json& a, const Json& b) {
    if (kindOf(a) != kindOf(b)) {
        return kindOf(a) <=> kindOf(b);
    }
    if (kindOf(a) == Kind::Timestamp) {
        // Both optionals are filled here, because kindOf gave Timestamp only after readTimestamp
        // succeeded.
        return *readTimestamp(a) <=> *readTimestamp(b);
    }
    // Builds a three-way result out of operator< alone. For 3 and 7 it is false <=> true, which is
    // less; for 7 and 7.0 both sides are false, which is equal.
    return (b < a) <=> (a < b);
}

// A filter sees only values of its operand's own kind: the text "7" does not pass Greater 7,
// although Text sorts after Number. An absent field fails too, even against a null operand.
bool passes(const Json& data, const Query::Filter& filter) {
    const Json operand = std::visit(
        []<class T>(const T& value) {
            if constexpr (std::same_as<T, DateTime>) {
                return timestamp(value);
            } else {
                return Json(value);
            }
        },
        filter.value);
    const auto field = data.find(filter.field);
    if (field == data.end() || kindOf(*field) != kindOf(operand)) {
        return false;
    }
    const auto order = compare(*field, operand);
    switch (filter.compare) {
        case Compare::Equal:
            return order == 0;
        case Compare::Less:
            return order < 0;
        case Compare::LessOrEqual:
            return order <= 0;
        case Compare::Greater:
            return order > 0;
        case Compare::GreaterOrEqual:
            return order >= 0;
    }
    return false;
}

// Filters, sorts and cuts in that order, since a limit applied sooner would drop documents that
// belong at the front.
std::vector<std::string> expected(const std::vector<std::pair<std::string, Json>>& documents, const Query& query) {
    std::vector<std::pair<std::string, Json>> found;
    for (const auto& [id, data] : query.collection == "players" ? documents : decltype(documents){}) {
        // A document without one of the ordering fields is left out instead of sorted as null. The
        // sort below relies on this, because at() throws on a missing field.
        const bool matches =
            std::ranges::all_of(query.filters, [&](const auto& filter) { return passes(data, filter); }) &&
            std::ranges::all_of(query.orderings, [&](const auto& ordering) { return data.contains(ordering.field); });
        if (matches) {
            found.emplace_back(id, data);
        }
    }
    std::ranges::sort(found, [&](const auto& a, const auto& b) {
        for (const auto& [field, order] : query.orderings) {
            if (const auto comparison = compare(a.second.at(field), b.second.at(field)); comparison != 0) {
                // The first field that differs decides. For 7 against 3 in descending order the
                // comparison is greater, so false == false puts 7 in front.
                return (comparison < 0) == (order == Order::Ascending);
            }
        }
        // The id breaks ties in ascending order even when the fields run descending.
        return a.first < b.first;
    });
    if (query.maxCount) {
        // A negative limit is raised to 0 before it becomes unsigned; otherwise -1 would turn into
        // a huge size and min would keep everything.
        found.resize(std::min<std::size_t>(found.size(), std::max(0, *query.maxCount)));
    }
    std::vector<std::string> ids;
    for (const auto& [id, data] : found) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> idsOf(const std::vector<Document>& documents) {
    std::vector<std::string> ids;
    for (const Document& document : documents) {
        ids.push_back(document.id);
    }
    return ids;
}

class DocumentQueryTest : public PlatformTest {
protected:
    LocalDocumentStore& store() { return local->localDocuments(); }

    /// Writes the document as another program might, past the store's own checks.
    void plant(const std::string& id, const std::string& text) {
        // The UPDATE below changes only a row that exists, so the store writes an empty document
        // under the id first.
        store().write("players", id, Json::object());
        SQLite::Database file((folder / "data/services/documents.sqlite").string(), SQLite::OPEN_READWRITE);
        SQLite::Statement update(file, "UPDATE documents SET data = ? WHERE collection = 'players' AND id = ?");
        update.bind(1, text);
        update.bind(2, id);
        update.exec();
    }
};

/// Values of every kind, with ties among them and between their kinds, on the fields that the game queries and on
/// one that no index holds.
std::vector<std::pair<std::string, Json>> mixedDocuments(DateTime now) {
    // The two 7s and the 7.0 are equal by value. The large integer has no exact double, so reading
    // every number as a double would alter it.
    const Json values[] = {nullptr,
                           true,
                           false,
                           -100,
                           0,
                           7,
                           7,
                           7.0,
                           7.5,
                           -0.5,
                           9007199254740993,
                           "",
                           "7",
                           "a",
                           "a",
                           "b",
                           "Z",
                           "\xc3\xa4",
                           timestamp(now),
                           timestamp(now.addDays(-1)),
                           {{"$timestamp", -1}},
                           {{"$timestamp", 5.0}},
                           Json::array({1}),
                           Json::array({1, 2}),
                           Json::array({"a"}),
                           {{"a", 1}},
                           {{"a", 0}}};
    std::vector<std::pair<std::string, Json>> documents;
    // Runs from 0 to 26. Multiples of 7 modulo 29 stay distinct over that range yet jump about:
    // index 4 gives 28 and index 5 gives 06.
    int index = 0;
    for (const Json& value : values) {
        for (const char* field : {"normalGameLevelsCompleted", "loose"}) {
            // Ids out of the order of the values, so that a tie broken by anything but the id shows.
            const std::string id = fmt::format("{}{:02}", field[0], (index * 7) % 29);
            // Every third value gets hideMe 100, so a filter on -100 keeps 18 of the 27 for a
            // field. w repeats to make ties.
            Json data{{field, value}, {"hideMe", index % 3 == 0 ? Json(100) : Json(-100)}, {"w", index % 4}};
            documents.emplace_back(id, std::move(data));
        }
        ++index;
    }
    documents.emplace_back("bare", Json{{"w", 1}});
    return documents;
}

TEST_F(DocumentQueryTest, AnswersAsTheWholeCollectionReadInMemoryDid) {
    const DateTime now = Clock::instance().trueUtcNow().withKind(DateKind::Utc);
    const auto documents = mixedDocuments(now);
    for (const auto& [id, data] : documents) {
        store().write("players", id, data);
    }
    store().write("others", "x", {{"normalGameLevelsCompleted", 7}, {"loose", 7}});

    std::vector<Query> queries;
    for (const std::string field : {"normalGameLevelsCompleted", "loose"}) {
        const std::vector<Query::Value> operands = {nullptr,
                                                    true,
                                                    false,
                                                    std::int64_t{7},
                                                    7.0,
                                                    -0.5,
                                                    std::string("a"),
                                                    std::string(""),
                                                    std::string("\xc3\xa4"),
                                                    now};
        for (const Query::Value& operand : operands) {
            for (const Compare compare :
                 {Compare::Equal, Compare::Less, Compare::LessOrEqual, Compare::Greater, Compare::GreaterOrEqual}) {
                queries.push_back(Query{"players"}.where(field, compare, operand));
            }
        }
        for (const Order order : {Order::Ascending, Order::Descending}) {
            for (const int limit : {-1, 0, 1, 5, 17, 30, 1000}) {
                queries.push_back(Query{"players"}.orderBy(field, order).limit(limit));
                queries.push_back(Query{"players"}.whereEqual("hideMe", -100).orderBy(field, order).limit(limit));
            }
            // Ties among lists and objects, which only their whole values order, across the limit.
            for (const int limit : {24, 25, 26, 27}) {
                queries.push_back(Query{"players"}.orderBy(field, order).limit(limit));
            }
            queries.push_back(Query{"players"}.orderBy(field, order).orderBy("w", Order::Descending).limit(9));
            queries.push_back(Query{"players"}.orderBy("w", order).orderBy(field).limit(40));
        }
        // The bounds mix an integer and a fraction on one field. For normalGameLevelsCompleted the
        // answer is n27 (7.5), n06 (7), n20 (7.0), n28 (0): -100 is out of range, and the other 7
        // and -0.5 have hideMe 100.
        queries.push_back(Query{"players"}
                              .whereEqual("hideMe", -100)
                              .where(field, Compare::Greater, std::int64_t{-1})
                              .where(field, Compare::LessOrEqual, 7.5)
                              .orderBy(field, Order::Descending));
    }
    queries.push_back(Query{"players"});
    // No document has this field, and an absent field is not null, so nothing is expected.
    queries.push_back(Query{"players"}.whereEqual("missing", nullptr));
    queries.push_back(Query{"nobody"}.orderBy("loose"));

    for (const Query& query : queries) {
        const std::string label =
            fmt::format("query {} of {} filters, {} orderings, limit {}", &query - queries.data(), query.filters.size(),
                        query.orderings.size(), query.maxCount.value_or(-2));
        const auto wanted = expected(documents, query);
        EXPECT_EQ(idsOf(store().select(query)), wanted) << label;
        // The count is held to the size of the cut answer, so a limit applies to count as well as
        // to select.
        const auto counted = await<Result<int>>([&](auto& done) { store().count(query, done); });
        EXPECT_EQ(counted.value, std::ssize(wanted)) << label;
    }
}

TEST_F(DocumentQueryTest, LeavesOutWhatIsDamagedOrExpiredAndGoesOnToTheNext) {
    const DateTime now = Clock::instance().trueUtcNow();
    for (int place = 1; place <= 6; ++place) {
        store().write("players", fmt::format("p{}", place),
                      {{"hideMe", -100}, {"normalGameLevelsCompleted", 10 - place}});
    }
    // This text breaks off and does not parse; the one for p2 parses, but to a list. Their 50 and
    // 40 would put them on top if they were read.
    plant("p1", R"({"hideMe": -100, "normalGameLevelsCompleted": 50, "cut)");
    plant("p2", R"([{"hideMe": -100, "normalGameLevelsCompleted": 40}])");
    store().write("players", "p3",
                  {{"hideMe", -100}, {"normalGameLevelsCompleted", 30}, {"TTL", timestamp(now.addDays(-1))}});
    store().write("players", "p4",
                  {{"hideMe", -100}, {"normalGameLevelsCompleted", 20}, {"TTL", timestamp(now.addDays(1))}});
    const Query board =
        Query{"players"}.whereEqual("hideMe", -100).orderBy("normalGameLevelsCompleted", Order::Descending);

    // The three documents that would rank first are unusable, and a limit of 2 must still be
    // filled from those behind them: p4 with 20 and p5 with 5.
    EXPECT_THAT(idsOf(store().select(Query(board).limit(2))), ElementsAre("p4", "p5"));
    EXPECT_EQ(await<Result<int>>([&](auto& done) { store().count(board, done); }).value, 3);
    // Two days pass p4's TTL of one day, and nothing is written in between, so expiry has to be
    // judged when the query is asked.
    clock.advance(48h);
    EXPECT_THAT(idsOf(store().select(Query(board).limit(2))), ElementsAre("p5", "p6"));
}

TEST_F(DocumentQueryTest, AFileOfTheEarlierFormIsUpgradedInPlaceAndOlderGamesGoOnWritingIt) {
    const Path file = folder / "data/services/documents.sqlite";
    std::filesystem::create_directories(file.parent_path());
    // Returns the file's user_version after the write. The INSERT names no columns, so it works on
    // the upgraded table only while that still takes exactly three values.
    const auto writeAsOlderGames = [&](const std::string& id, int levels) {
        SQLite::Database older(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        older.exec(
            "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, data TEXT, PRIMARY KEY (collection, id))");
        SQLite::Statement insert(older, "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)");
        insert.bind(1, "players");
        insert.bind(2, id);
        insert.bind(3, jsonText({{"hideMe", -100}, {"normalGameLevelsCompleted", levels}}));
        insert.exec();
        return older.execAndGet("PRAGMA user_version").getInt();
    };
    EXPECT_EQ(writeAsOlderGames("old", 5), 0);
    const Query board =
        Query{"players"}.whereEqual("hideMe", -100).orderBy("normalGameLevelsCompleted", Order::Descending);
    store().write("players", "new", {{"hideMe", -100}, {"normalGameLevelsCompleted", 3}});
    EXPECT_THAT(idsOf(store().select(board)), ElementsAre("old", "new"));

    // The store has upgraded the file to version 1 by now. An older program's write leaves that
    // alone, and its row must still be found in its place.
    EXPECT_EQ(writeAsOlderGames("older", 9), 1);
    EXPECT_THAT(idsOf(store().select(board)), ElementsAre("older", "old", "new"));
    SQLite::Database reading(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement plan(reading,
                           "EXPLAIN QUERY PLAN SELECT count(*) FROM documents WHERE collection = 'players' AND "
                           "k_hideMe = 2 AND v_hideMe = -100 AND k_normalGameLevelsCompleted = 2 AND "
                           "v_normalGameLevelsCompleted > 4");
    ASSERT_TRUE(plan.executeStep());
    EXPECT_THAT(plan.getColumn(3).getString(), HasSubstr("USING INDEX documents_board"));
}

TEST_F(DocumentQueryTest, AnAnswerStopsAtItsBoundsAndSaysSoOnce) {
    Log log;
    std::vector<std::string> lines;
    Owner listening;
    log.onMessage.connect(listening, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    for (int index = 0; index < 1002; ++index) {
        store().write("many", fmt::format("{:04}", index), {{"n", index}});
    }
    EXPECT_EQ(store().select({"many"}).size(), 1000u);
    // Asking for 2000 still ends after 1000 documents, the last of them 0999.
    EXPECT_EQ(store().select(Query{"many"}.limit(2000)).back().id, "0999");
    // Descending from 1001, the thousandth document is 0002.
    EXPECT_EQ(store().select(Query{"many"}.orderBy("n", Order::Descending).limit(1000)).back().id, "0002");
    // A count hands out no documents and is not held to the 1000.
    EXPECT_EQ(await<Result<int>>([&](auto& done) { store().count({"many"}, done); }).value, 1002);
    // Each collection is named once however often its answers are cut, so that a board asked for again and again
    // does not fill the log.
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line.find("left out") != std::string::npos; }),
              1);

    // Each far within the bound of one document, and together far past that of an answer.
    lines.clear();
    const std::string padding(1'500'000, 'x');
    for (int index = 0; index < 6; ++index) {
        store().write("large", fmt::format("{}", index), {{"n", index}, {"padding", padding}});
    }
    // Two documents of about 1.5 MB fit and a third, bringing the sum to about 4.5 MB, does not,
    // so the answer ends short of its limit.
    EXPECT_THAT(idsOf(store().select(Query{"large"}.orderBy("n", Order::Descending).limit(100))),
                ElementsAre("5", "4"));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("the first 2 documents")));
    // Larger than those three together, yet it must be answered: the bound on the sum does not
    // withhold the first document.
    store().write("large", "alone", {{"n", 10}, {"padding", std::string(5'000'000, 'y')}});
    EXPECT_THAT(idsOf(store().select(Query{"large"}.orderBy("n", Order::Descending).limit(1))), ElementsAre("alone"));
}

// With the real clock a frame waits for no count: the count of everybody ahead on a large board comes a few frames
// later, and the frames go on meanwhile.
TEST(DocumentCountTest, ACountThatTakesLongerThanAFrameLetsTheFramesGoOn) {
    const SystemClock clock;
    const GameRandom random{1};
    const test::TempDir folder;
    LocalPlatform local(LocalOptions{.dataDir = folder / "data", .settings = {"services.latency=0"}});
    // Makes the file and its table for the raw INSERT below. With n at 0 it fails the filter, so
    // the count is 20000 and not 20001.
    local.localDocuments().write("players", "first", {{"n", 0}});
    {
        // Counted by a field that no index holds, so that each document is read.
        SQLite::Database file((folder / "data/services/documents.sqlite").string(), SQLite::OPEN_READWRITE);
        file.exec(
            "WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 20000) "
            "INSERT INTO documents SELECT 'players', 'p' || v, json_object('n', v) FROM n");
    }
    Answers<Result<int>> answers;
    local.localDocuments().count(Query{"players"}.where("n", Compare::Greater, std::int64_t{0}), answers);
    local.update();
    EXPECT_TRUE(answers.all.empty()) << "the frame waited for the count";
    // Gives up after 10000 frames, so that a count that never comes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 10'000 && answers.all.empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        local.update();
    }
    ASSERT_EQ(answers.all.size(), 1u);
    EXPECT_EQ(answers.all.front().value, 20000);
}

}  // namespace
}  // namespace pellow::platform
