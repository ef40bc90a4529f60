#include "platform/local/LocalDocumentStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <algorithm>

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
    Result<int> result;
    result.error = attempt([&] { result.value = static_cast<int>(select(query).size()); });
    context_.answer(done, result);
}

void LocalDocumentStore::publish(const std::string& collection, Publisher publisher) {
    publishers_[collection] = std::move(publisher);
}

Document LocalDocumentStore::read(const std::string& collection, const std::string& id) {
    SQLite::Statement statement(database(), "SELECT data FROM documents WHERE collection = ? AND id = ?");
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
    SQLite::Statement statement(database(), "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)");
    statement.bind(1, collection);
    statement.bind(2, id);
    statement.bind(3, jsonText(stored));
    statement.exec();
}

void LocalDocumentStore::erase(const std::string& collection, const std::string& id) {
    SQLite::Statement statement(database(), "DELETE FROM documents WHERE collection = ? AND id = ?");
    statement.bind(1, collection);
    statement.bind(2, id);
    statement.exec();
    // What the document held is overwritten in the file (secure_delete), and the journal's older copies of its pages
    // go as well.
    database().tryExec("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::vector<Document> LocalDocumentStore::select(const Query& query) {
    SQLite::Statement statement(database(), "SELECT id, data FROM documents WHERE collection = ?");
    statement.bind(1, query.collection);
    std::vector<Document> found;
    while (statement.executeStep()) {
        Document document{statement.getColumn(0).getString(), liveData(statement.getColumn(1).getString())};
        if (document.exists() && matches(*document.data, query)) {
            found.push_back(std::move(document));
        }
    }
    std::ranges::sort(found, [&](const Document& a, const Document& b) { return comesBefore(a, b, query); });
    if (query.maxCount && std::ssize(found) > *query.maxCount) {
        found.resize(std::max(0, *query.maxCount));
    }
    return found;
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
