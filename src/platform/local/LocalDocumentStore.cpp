#include "platform/local/LocalDocumentStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <future>
#include <limits>
#include <ranges>
#include <set>

#include "base/Clock.h"
#include "base/Log.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

namespace {

/// How long to wait for another game that is writing.
constexpr int BusyMilliseconds = 3000;

/// Values of different kinds sort in this order.
enum class Kind { Null, Bool, Number, Timestamp, Text, Other };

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

std::strong_ordering compareValues(const Json& a, const Json& b) {
    const Kind kind = kindOf(a);
    if (kind != kindOf(b)) {
        return kind <=> kindOf(b);
    }
    if (kind == Kind::Timestamp) {
        return *readTimestamp(a) <=> *readTimestamp(b);
    }
    return (b < a) <=> (a < b);
}

Json operandOf(const Query::Filter& filter) {
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::same_as<T, DateTime>) {
                return timestamp(value);
            } else {
                return Json(value);
            }
        },
        filter.value);
}

bool passes(const Json& data, const Query::Filter& filter) {
    const auto field = data.find(filter.field);
    const Json operand = operandOf(filter);
    if (field == data.end() || kindOf(*field) != kindOf(operand)) {
        return false;
    }
    const auto order = compareValues(*field, operand);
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

bool matches(const Json& data, const Query& query) {
    return std::ranges::all_of(query.filters, [&](const auto& filter) { return passes(data, filter); }) &&
           std::ranges::all_of(query.orderings, [&](const auto& ordering) { return data.contains(ordering.field); });
}

bool comesBefore(const Document& a, const Document& b, const Query& query) {
    for (const auto& [field, order] : query.orderings) {
        const auto comparison = compareValues(a.data->at(field), b.data->at(field));
        if (comparison != 0) {
            return (comparison < 0) == (order == Order::Ascending);
        }
    }
    return a.id < b.id;
}

DateTime serverTime() {
    return Clock::instance().trueUtcNow().withKind(DateKind::Utc);
}

/// Far above what the game writes into one document: every player may write to the store.
constexpr JsonLimits DocumentLimits{.bytes = 8 << 20, .values = 250'000};

/// Null when the document has expired or is damaged; one bad document must not take a whole leaderboard with it.
std::shared_ptr<const Json> liveData(const std::string& text) {
    try {
        Json data = parseJson(text, DocumentLimits);
        const auto expiry = data.contains("TTL") ? readTimestamp(data["TTL"]) : std::nullopt;
        if (!data.is_object() || (expiry && *expiry < serverTime())) {
            return nullptr;
        }
        return std::make_shared<const Json>(std::move(data));
    } catch (const JsonError& error) {
        logWarning("DocumentStore: a document is left out: {}", error.what());
        return nullptr;
    }
}

/// What one answer may hold: past either bound the rest of it is left out. The first document always comes, as it lies
/// within the bounds of a single document.
constexpr int MostDocuments = 1000;
constexpr std::int64_t MostBytes = 4 << 20;

/// Raised whenever the columns and indexes below change. A file of an older version is brought up to this one when it
/// is opened; older games go on reading and writing it, and their writes keep the indexes as well.
constexpr int StoreVersion = 1;

/// The fields that the game filters and orders by. Each has two columns computed from the document, which SQLite keeps
/// in the indexes below and never stores in the table: its kind, and its value within that kind. A field that is not
/// here is computed the same way in the query itself.
constexpr std::string_view IndexedFields[] = {"hideMe",   "normalGameLevelsCompleted",
                                              "country",  "installDt",
                                              "userId",   "facebookId",
                                              "emailId",  "loginType",
                                              "category", "paceBucket",
                                              "shard",    "challengeId",
                                              "time"};

struct Index {
    std::string_view name;
    std::string_view columns;
};
constexpr Index Indexes[] = {
    // The leaderboards, and the count of those ahead of a player.
    {"documents_board",
     "collection, k_hideMe, v_hideMe, k_normalGameLevelsCompleted DESC, v_normalGameLevelsCompleted DESC, id, "
     "live_until, k_installDt, v_installDt"},
    {"documents_country",
     "collection, k_hideMe, v_hideMe, k_country, v_country, k_normalGameLevelsCompleted DESC, "
     "v_normalGameLevelsCompleted DESC, id, live_until"},
    // Profiles by their owner and by their logins.
    {"documents_user", "collection, k_userId, v_userId, live_until"},
    {"documents_facebook", "collection, k_facebookId, v_facebookId, k_loginType, v_loginType, live_until"},
    {"documents_email", "collection, k_emailId, v_emailId, k_loginType, v_loginType, live_until"},
    // The race's recordings, read a slice of shards at a time.
    {"documents_recordings",
     "collection, k_category, v_category, k_paceBucket, v_paceBucket, k_shard, v_shard, id, live_until"},
    // A daily challenge's times.
    {"documents_times", "collection, k_challengeId, v_challengeId, k_hideMe, v_hideMe, k_time, v_time, id, live_until"},
};

/// The kinds in their order, as the columns hold them.
constexpr int KindOther = static_cast<int>(Kind::Other);

void checkFieldName(const std::string& field) {
    const bool plain = !field.empty() && std::ranges::all_of(field, [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain) {
        throw std::invalid_argument("A query may only name fields of letters, digits and underscores");
    }
}

/// A timestamp: an object whose "$timestamp" is an integer of ticks that a DateTime can hold.
std::string isTimestampSql(const std::string& path) {
    const std::string ticks = fmt::format("'{}.\"$timestamp\"'", path);
    return fmt::format("(json_type(data, {0}) = 'integer' AND json_extract(data, {0}) BETWEEN 0 AND {1})", ticks,
                       DateTime::MaxTicks);
}

/// The field's kind as `Kind` numbers it; null when the document lacks it or is no JSON. The field's name has been
/// checked, so that it can stand in the text.
std::string kindSql(const std::string& field) {
    const std::string path = fmt::format("$.\"{}\"", field);
    return fmt::format(
        "(CASE WHEN json_valid(data) THEN CASE json_type(data, '{0}') WHEN 'null' THEN 0 WHEN 'true' THEN 1 "
        "WHEN 'false' THEN 1 WHEN 'integer' THEN 2 WHEN 'real' THEN 2 WHEN 'text' THEN 4 WHEN 'array' THEN 5 "
        "WHEN 'object' THEN CASE WHEN {1} THEN 3 ELSE 5 END END END)",
        path, isTimestampSql(path));
}

/// The field's value within its kind: false and true as 0 and 1, a timestamp as its ticks, and nothing for null and
/// for lists and objects, which SQLite cannot order as the store does.
std::string valueSql(const std::string& field) {
    const std::string path = fmt::format("$.\"{}\"", field);
    return fmt::format(
        "(CASE WHEN json_valid(data) THEN CASE json_type(data, '{0}') WHEN 'true' THEN 1 WHEN 'false' THEN 0 "
        "WHEN 'integer' THEN json_extract(data, '{0}') WHEN 'real' THEN json_extract(data, '{0}') "
        "WHEN 'text' THEN json_extract(data, '{0}') "
        "WHEN 'object' THEN CASE WHEN {1} THEN json_extract(data, '{0}.\"$timestamp\"') END END END)",
        path, isTimestampSql(path));
}

/// The ticks until which the document lives; null when it is no JSON object or larger than a document may be.
std::string liveUntilSql() {
    return fmt::format(
        "(CASE WHEN json_valid(data) AND json_type(data) = 'object' AND length(CAST(data AS BLOB)) <= {0} THEN "
        "CASE WHEN json_type(data, '$.\"TTL\"') = 'object' AND {1} THEN json_extract(data, '$.\"TTL\".\"$timestamp\"') "
        "ELSE {2} END END)",
        DocumentLimits.bytes, isTimestampSql("$.\"TTL\""), std::numeric_limits<std::int64_t>::max());
}

bool isIndexed(const std::string& field) {
    return std::ranges::find(IndexedFields, field) != std::end(IndexedFields);
}

std::string kindColumn(const std::string& field) {
    checkFieldName(field);
    return isIndexed(field) ? "k_" + field : kindSql(field);
}

std::string valueColumn(const std::string& field) {
    checkFieldName(field);
    return isIndexed(field) ? "v_" + field : valueSql(field);
}

/// Brings the file to this version, once, whichever game gets there first.
void upgrade(SQLite::Database& database) {
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    if (database.execAndGet("PRAGMA user_version").getInt() >= StoreVersion) {
        return;
    }
    std::set<std::string> columns;
    SQLite::Statement present(database, "SELECT name FROM pragma_table_xinfo('documents')");
    while (present.executeStep()) {
        columns.insert(present.getColumn(0).getString());
    }
    const auto add = [&](const std::string& column, std::string_view type, const std::string& expression) {
        if (!columns.contains(column)) {
            database.exec(fmt::format("ALTER TABLE documents ADD COLUMN {} {} GENERATED ALWAYS AS {} VIRTUAL", column,
                                      type, expression));
        }
    };
    add("live_until", "INTEGER", liveUntilSql());
    for (const std::string_view name : IndexedFields) {
        const std::string field(name);
        add("k_" + field, "INTEGER", kindSql(field));
        add("v_" + field, "", valueSql(field));
    }
    for (const auto& [name, indexed] : Indexes) {
        database.exec(fmt::format("CREATE INDEX IF NOT EXISTS {} ON documents ({})", name, indexed));
    }
    database.exec(fmt::format("PRAGMA user_version = {}", StoreVersion));
    transaction.commit();
}

/// The conditions of a query in SQL, whose parameters up to the one before `parameter` are bound by `bindQuery`: the
/// collection is ?1, the time that documents must live until ?2, and the filters' values follow.
std::string whereSql(const Query& query, int& parameter) {
    std::string sql = "collection = ?1 AND live_until >= ?2";
    parameter = 3;
    for (const Query::Filter& filter : query.filters) {
        const int kind = static_cast<int>(kindOf(operandOf(filter)));
        sql += fmt::format(" AND {} = {}", kindColumn(filter.field), kind);
        if (kind == static_cast<int>(Kind::Null)) {
            // Null equals null, and is neither less nor greater.
            const bool equal = filter.compare == Compare::Equal || filter.compare == Compare::LessOrEqual ||
                               filter.compare == Compare::GreaterOrEqual;
            sql += equal ? "" : " AND 0";
            continue;
        }
        const char* operators[] = {"=", "<", "<=", ">", ">="};
        sql += fmt::format(" AND {} {} ?{}", valueColumn(filter.field), operators[static_cast<int>(filter.compare)],
                           parameter++);
    }
    for (const Query::Ordering& ordering : query.orderings) {
        sql += fmt::format(" AND {} IS NOT NULL", kindColumn(ordering.field));
    }
    return sql;
}

void bindQuery(SQLite::Statement& statement, const Query& query) {
    statement.bind(1, query.collection);
    statement.bind(2, serverTime().ticks());
    int parameter = 3;
    for (const Query::Filter& filter : query.filters) {
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (std::same_as<T, std::string>) {
                    statement.bind(parameter++, value);
                } else if constexpr (std::same_as<T, DateTime>) {
                    statement.bind(parameter++, value.toUtc().ticks());
                } else if constexpr (std::same_as<T, bool>) {
                    statement.bind(parameter++, value ? 1 : 0);
                } else if constexpr (!std::same_as<T, std::nullptr_t>) {
                    statement.bind(parameter++, value);
                }
            },
            filter.value);
    }
}

/// Resets a kept statement once it is done with, so that it keeps no snapshot of the file from other games' writes.
struct Resetting {
    SQLite::Statement& statement;
    ~Resetting() { statement.tryReset(); }
};

/// A statement that runs on another thread, with the connection that it alone uses, which it outlives.
struct Reading {
    std::unique_ptr<SQLite::Database> reader;
    std::unique_ptr<SQLite::Statement> statement;
};

/// Answers with the count once its thread is done with it, looking again at each delivery, so that a count that takes
/// longer than the answer's latency never holds up a frame. On a virtual clock, as in the driver, the answer waits for
/// it, so that a game played there answers alike from run to run.
void answerCount(LocalContext& context, std::shared_future<Result<int>> counting, Callback<const Result<int>&> done) {
    context.post([&context, counting, done] {
        const bool waits = dynamic_cast<const VirtualClock*>(Clock::find()) != nullptr;
        if (waits || counting.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            done(counting.get());
        } else {
            answerCount(context, counting, done);
        }
    });
}

/// A column as SQLite gave it, to tell rows apart.
struct Value {
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;

    explicit Value(const SQLite::Column& column) : type(column.getType()) {
        if (type == SQLITE_INTEGER) {
            integer = column.getInt64();
        } else if (type == SQLITE_FLOAT) {
            real = column.getDouble();
        } else if (type != SQLITE_NULL) {
            text = column.getString();
        }
    }
    bool operator==(const Value&) const = default;
};

/// The columns that SQLite orders a row by, up to the first list or object among them; empty when there is none.
/// Rows of one such group are in SQLite's order by id only, and the store orders them by their whole values.
std::vector<Value> groupOf(SQLite::Statement& statement, const Query& query, int firstColumn) {
    std::vector<Value> group;
    for (int index = 0; index < std::ssize(query.orderings); ++index) {
        const Value kind(statement.getColumn(firstColumn + 2 * index));
        group.push_back(kind);
        if (kind.type == SQLITE_INTEGER && kind.integer == KindOther) {
            return group;
        }
        group.emplace_back(statement.getColumn(firstColumn + 2 * index + 1));
    }
    return {};
}

}  // namespace

LocalDocumentStore::LocalDocumentStore(LocalContext& context) : context_(context) {}

LocalDocumentStore::~LocalDocumentStore() = default;

void LocalDocumentStore::get(const std::string& collection, const std::string& id,
                             Callback<const Result<Document>&> done) {
    Result<Document> result;
    result.error = attempt([&] { result.value = read(collection, id); });
    context_.answer(done, result);
}

void LocalDocumentStore::set(const std::string& collection, const std::string& id, const Json& data,
                             Callback<const Outcome&> done) {
    context_.answer(done, Outcome{attempt([&] { write(collection, id, data); })});
}

void LocalDocumentStore::remove(const std::string& collection, const std::string& id, Callback<const Outcome&> done) {
    context_.answer(done, Outcome{attempt([&] { erase(collection, id); })});
}

void LocalDocumentStore::find(const Query& query, Callback<const Result<std::vector<Document>>&> done) {
    Result<std::vector<Document>> result;
    result.error = attempt([&] { result.value = select(query); });
    context_.answer(done, result);
}

void LocalDocumentStore::count(const Query& query, Callback<const Result<int>&> done) {
    // A count walks the index entries of all that it counts, which for those ahead on a leaderboard may be everybody.
    // It runs on a connection of its own, from a snapshot taken now, so that the game goes on meanwhile.
    std::shared_future<Result<int>> counting;
    Result<int> refused;
    refused.error = attempt([&] {
        database();
        auto reading = std::make_shared<Reading>();
        reading->reader =
            std::make_unique<SQLite::Database>((context_.servicesDir / "documents.sqlite").string(),
                                               SQLite::OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, BusyMilliseconds);
        reading->reader->exec("BEGIN");
        reading->reader->execAndGet("SELECT count(*) FROM sqlite_master");
        int parameter = 0;
        reading->statement = std::make_unique<SQLite::Statement>(
            *reading->reader, "SELECT count(*) FROM documents WHERE " + whereSql(query, parameter));
        bindQuery(*reading->statement, query);
        const std::optional<int> most = query.maxCount;
        counting = std::async(std::launch::async, [reading, most] {
                       Result<int> result;
                       try {
                           reading->statement->executeStep();
                           const int count = reading->statement->getColumn(0).getInt();
                           result.value = most ? std::clamp(count, 0, std::max(0, *most)) : count;
                       } catch (const std::exception& error) {
                           result.error = error.what();
                       }
                       return result;
                   }).share();
    });
    if (!refused.ok()) {
        return context_.answer(done, refused);
    }
    answerCount(context_, std::move(counting), std::move(done));
}

void LocalDocumentStore::publish(const std::string& collection, Publisher publisher) {
    publishers_[collection] = std::move(publisher);
}

Document LocalDocumentStore::read(const std::string& collection, const std::string& id) {
    SQLite::Statement& statement = prepared("SELECT data FROM documents WHERE collection = ? AND id = ?");
    const Resetting resetting{statement};
    statement.bind(1, collection);
    statement.bind(2, id);
    if (statement.executeStep()) {
        return {id, liveData(statement.getColumn(0).getString())};
    }
    const auto publisher = publishers_.find(collection);
    Json published = publisher == publishers_.end() ? Json() : publisher->second(id, serverTime());
    return {id, published.is_null() ? nullptr : std::make_shared<const Json>(std::move(published))};
}

void LocalDocumentStore::write(const std::string& collection, const std::string& id, const Json& data) {
    if (id.empty() || !data.is_object()) {
        throw std::invalid_argument("A document needs an id and a JSON object");
    }
    Json stored = data;
    std::replace(stored.begin(), stored.end(), serverTimestamp(), timestamp(serverTime()));
    SQLite::Statement& statement = prepared("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)");
    const Resetting resetting{statement};
    statement.bind(1, collection);
    statement.bind(2, id);
    statement.bind(3, jsonText(stored));
    statement.exec();
}

void LocalDocumentStore::erase(const std::string& collection, const std::string& id) {
    SQLite::Statement& statement = prepared("DELETE FROM documents WHERE collection = ? AND id = ?");
    const Resetting resetting{statement};
    statement.bind(1, collection);
    statement.bind(2, id);
    statement.exec();
    // What the document held is overwritten in the file (secure_delete), and the journal's older copies of its pages
    // go as well.
    database().tryExec("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::vector<Document> LocalDocumentStore::select(const Query& query) {
    const bool bounded = !query.maxCount || *query.maxCount > MostDocuments;
    const int wanted = bounded ? MostDocuments : *query.maxCount;
    if (wanted <= 0) {
        return {};
    }
    std::string order;
    std::string keys;
    for (const auto& [field, direction] : query.orderings) {
        const char* descending = direction == Order::Descending ? " DESC" : "";
        order += fmt::format("{0}{1}, {2}{1}, ", kindColumn(field), descending, valueColumn(field));
        keys += fmt::format(", {}, {}", kindColumn(field), valueColumn(field));
    }
    constexpr int FirstKey = 3;
    int parameter = 0;
    const std::string where = whereSql(query, parameter);
    SQLite::Statement& statement =
        prepared(fmt::format("SELECT id, data, length(CAST(data AS BLOB)){} FROM documents WHERE {} "
                             "ORDER BY {}id LIMIT ?{} OFFSET ?{}",
                             keys, where, order, parameter, parameter + 1));
    const Resetting resetting{statement};

    struct Found {
        Document document;
        std::vector<Value> group;
    };
    std::vector<Found> found;
    std::int64_t bytes = 0;
    int read = 0;
    bool cut = false;
    // The rows that SQLite gives past those wanted are read only while they tie with the last one in a way that
    // only their whole values settle, or to replace a row that turns out damaged, so that is seldom more than one.
    for (int limit = wanted + 1;;) {
        statement.reset();
        bindQuery(statement, query);
        statement.bind(parameter, limit);
        statement.bind(parameter + 1, read);
        bool done = false;
        int rows = 0;
        while (!done && statement.executeStep()) {
            ++rows;
            ++read;
            const std::int64_t size = statement.getColumn(2).getInt64();
            if (!found.empty() && bytes + size > MostBytes) {
                cut = true;
                break;
            }
            std::vector<Value> group = groupOf(statement, query, FirstKey);
            if (std::ssize(found) >= wanted) {
                const bool ties = !group.empty() && group == found.back().group;
                cut = !ties && bounded;
                done = !ties;
                if (done) {
                    break;
                }
            }
            bytes += size;
            Document document{statement.getColumn(0).getString(), liveData(statement.getColumn(1).getString())};
            if (document.exists() && matches(*document.data, query)) {
                found.push_back({std::move(document), std::move(group)});
            }
        }
        if (done || cut || limit < 0 || rows < limit) {
            break;
        }
        limit = -1;
    }
    if (cut && cutCollections_.insert(query.collection).second) {
        logWarning("DocumentStore: an answer from {} holds the first {} documents of {} bytes; the rest is left out",
                   query.collection, found.size(), bytes);
    }
    std::ranges::stable_sort(
        found, [&](const Found& a, const Found& b) { return comesBefore(a.document, b.document, query); });
    std::vector<Document> documents;
    for (Found& each : found | std::views::take(wanted)) {
        documents.push_back(std::move(each.document));
    }
    return documents;
}

SQLite::Statement& LocalDocumentStore::prepared(const std::string& sql) {
    // A statement with the computed columns takes longer to prepare than to run.
    constexpr std::size_t MostKept = 64;
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        if (statements_.size() >= MostKept) {
            statements_.clear();
        }
        found = statements_.emplace(sql, std::make_unique<SQLite::Statement>(database(), sql)).first;
    }
    found->second->reset();
    found->second->clearBindings();
    return *found->second;
}

// Opened on first use, so that a damaged file makes cloud calls fail rather than keep the game from starting.
SQLite::Database& LocalDocumentStore::database() {
    if (!database_) {
        // The services folder may be shared, so a link planted in place of the file is refused, not followed.
        auto database = std::make_unique<SQLite::Database>(
            (context_.servicesDir / "documents.sqlite").string(),
            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, BusyMilliseconds);
        // Two games that start together can refuse each other the switch. One of them makes it, and it lasts.
        database->tryExec("PRAGMA journal_mode = WAL");
        database->exec(
            "PRAGMA synchronous = NORMAL;"
            // A deleted document, which may be a player's deleted data, leaves no copy in the file's free space.
            "PRAGMA secure_delete = ON;"
            "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, data TEXT, PRIMARY KEY (collection, id))");
        if (database->execAndGet("PRAGMA user_version").getInt() < StoreVersion) {
            upgrade(*database);
        }
        database_ = std::move(database);
    }
    return *database_;
}

std::string LocalDocumentStore::attempt(const std::function<void()>& operation) const {
    if (std::string error = context_.cloudError(); !error.empty()) {
        return error;
    }
    try {
        operation();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace pellow::platform
