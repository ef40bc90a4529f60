#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellow {

/// JSON whose objects keep their order. A source file that works on it includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// A text is not JSON, or a value does not fit the field it is meant for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The text stops being JSON at `byte`, counted from 0.
struct JsonSyntaxError : JsonError {
    JsonSyntaxError(const std::string& message, std::size_t byte) : JsonError(message), byte(byte) {}
    std::size_t byte;
};

/// How much a reader of outside data takes. A text past either is refused before anything large is built.
struct JsonLimits {
    std::size_t bytes = std::numeric_limits<std::size_t>::max();
    /// Every value counts, a member or an element as much as the object or list that holds it.
    std::size_t values = std::numeric_limits<std::size_t>::max();
};

/// Throws JsonError, also for nesting so deep that it could exhaust the stack, and for a text past `limits`. Time
/// grows with the length of the text, however many members an object has; of a repeated name the last value counts.
Json parseJson(std::string_view text, const JsonLimits& limits = {});
/// Compact, or indented by `indent` spaces. Bytes that are not UTF-8 are replaced rather than refused.
std::string jsonText(const Json& json, int indent = -1);
/// The member with this name, else one that differs only in case; null when there is none or `json` is no object.
const Json* findMember(const Json& json, std::string_view name);
/// An object of these members in their order, built in linear time. A repeated name keeps its first place and its
/// last value, as assigning member by member would.
Json jsonObject(std::vector<std::pair<std::string, Json>> members);

}  // namespace pellow
