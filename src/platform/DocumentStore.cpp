/*
 * Encodes instants as JSON objects with one marker member, so that they stand apart from plain
 * numbers, and builds queries by appending to their lists.
 */
#include "platform/DocumentStore.h"

#include <nlohmann/json.hpp>

namespace pellow::platform {

namespace {

/// A timestamp is an object with this one member, which holds its UTC ticks.
constexpr const char* TimestampKey = "$timestamp";

}  // namespace

Json timestamp(DateTime time) {
    return {{TimestampKey, time.toUtc().ticks()}};
}

Json serverTimestamp() {
    return {{TimestampKey, "server"}};
}

// A server timestamp holds text instead of ticks, so it gives nothing here, as does a value that
// is not an object. Ticks are range-checked before fromTicks sees them.
std::optional<DateTime> readTimestamp(const Json& value) {
    const auto found = value.find(TimestampKey);
    if (found == value.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto ticks = found->get<std::int64_t>();
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime::fromTicks(ticks, DateKind::Utc);
}

Query& Query::where(std::string field, Compare compare, Value value) {
    filters.push_back({std::move(field), compare, std::move(value)});
    return *this;
}

Query& Query::whereEqual(std::string field, Value value) {
    return where(std::move(field), Compare::Equal, std::move(value));
}

Query& Query::orderBy(std::string field, Order order) {
    orderings.push_back({std::move(field), order});
    return *this;
}

// A later call replaces the earlier limit, whereas filters and orderings add up.
Query& Query::limit(int count) {
    maxCount = count;
    return *this;
}

}  // namespace pellow::platform
