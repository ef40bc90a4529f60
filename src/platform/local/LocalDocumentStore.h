#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/DocumentStore.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace pellow::platform {

class LocalContext;

/// The document store, in an SQLite file that several running games can share.
///
/// An operation takes effect at once; only its answer waits. A document whose "TTL" timestamp has passed is gone.
///
/// SQLite answers the queries: it filters and orders by columns that it computes from each document, and only the
/// documents of the answer are read. An answer holds at most 1,000 documents and, after its first, 4 MiB of them; the
/// first answer of a collection that is cut so says so in the log.
class LocalDocumentStore final : public DocumentStore {
public:
    /// Gives the document with this id as it would be published at this UTC time, or null when there is none.
    using Publisher = std::function<Json(const std::string& id, DateTime now)>;

    explicit LocalDocumentStore(LocalContext& context);
    ~LocalDocumentStore() override;

    void get(const std::string& collection, const std::string& id, Callback<const Result<Document>&> done) override;
    void set(const std::string& collection, const std::string& id, const Json& data,
             Callback<const Outcome&> done = {}) override;
    void remove(const std::string& collection, const std::string& id, Callback<const Outcome&> done = {}) override;
    void find(const Query& query, Callback<const Result<std::vector<Document>>&> done) override;
    void count(const Query& query, Callback<const Result<int>&> done) override;

    /// Computes the documents of a collection that are asked for by id and are not stored.
    void publish(const std::string& collection, Publisher publisher);

    /// The server's own access: immediate, and whatever the switches say. These throw when the file cannot be used.
    Document read(const std::string& collection, const std::string& id);
    void write(const std::string& collection, const std::string& id, const Json& data);
    void erase(const std::string& collection, const std::string& id);
    std::vector<Document> select(const Query& query);

private:
    SQLite::Database& database();
    /// Kept from one call to the next, reset and without bindings.
    SQLite::Statement& prepared(const std::string& sql);
    /// Runs the operation unless the cloud is out of reach, and gives the reason for a failure.
    std::string attempt(const std::function<void()>& operation) const;

    LocalContext& context_;
    std::unique_ptr<SQLite::Database> database_;
    /// Made with the database, and gone before it.
    std::map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
    std::map<std::string, Publisher> publishers_;
    /// The collections of which an answer has been cut at its bounds: each is logged once, however often it is asked.
    std::set<std::string> cutCollections_;
};

}  // namespace pellow::platform
