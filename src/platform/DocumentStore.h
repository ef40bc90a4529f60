#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Json.h"
#include "platform/Platform.h"
#include "platform/Result.h"

namespace pellow::platform {

struct Document {
    std::string id;
    /// A JSON object; null when the document does not exist.
    std::shared_ptr<const Json> data;

    bool exists() const { return data != nullptr; }
};

/// The value of a field that holds an instant.
Json timestamp(DateTime time);
/// The value of a field that the store sets to the instant at which the write arrives.
Json serverTimestamp();
/// In UTC; nothing when the value is not a timestamp.
std::optional<DateTime> readTimestamp(const Json& value);

enum class Compare { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };
enum class Order { Ascending, Descending };

/// Chooses documents of one collection:
///
///     Query{"UserProfile"}.whereEqual("hideMe", -100).orderBy("coins", Order::Descending).limit(100)
///
/// A filter matches only values of its own kind (numbers with numbers, text with text, byte by byte). A document that
/// lacks a filtered or ordered field is left out. Ties are ordered by id.
struct Query {
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, DateTime>;

    struct Filter {
        std::string field;
        Compare compare;
        Value value;
    };
    struct Ordering {
        std::string field;
        Order order;
    };

    std::string collection;
    std::vector<Filter> filters;
    std::vector<Ordering> orderings;
    std::optional<int> maxCount;

    Query& where(std::string field, Compare compare, Value value);
    Query& whereEqual(std::string field, Value value);
    Query& orderBy(std::string field, Order order = Order::Ascending);
    Query& limit(int count);
};

/// The cloud's documents: JSON objects by collection and id. Operations take effect in the order they were asked for,
/// whether or not anybody still waits for the answer. All of them fail while the device is offline.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    /// A missing document is a success that does not `exist`.
    virtual void get(const std::string& collection, const std::string& id, Callback<const Result<Document>&> done) = 0;
    /// Replaces the whole document.
    virtual void set(const std::string& collection, const std::string& id, const Json& data,
                     Callback<const Outcome&> done = {}) = 0;
    virtual void remove(const std::string& collection, const std::string& id, Callback<const Outcome&> done = {}) = 0;
    virtual void find(const Query& query, Callback<const Result<std::vector<Document>>&> done) = 0;
    virtual void count(const Query& query, Callback<const Result<int>&> done) = 0;
};

}  // namespace pellow::platform
