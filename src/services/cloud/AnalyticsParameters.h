#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pellow {

/// The value of an event's parameter. One that is left empty is not sent.
using AnalyticsValue = std::variant<std::monostate, std::string, bool, int, std::int64_t, float, double>;

/// In order: only the first 25 that have a value are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace pellow
