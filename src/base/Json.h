#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pellow {

/// JSON whose objects keep their order. A source file that works on it includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// A text is not JSON, or a value does not fit the field it is meant for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws JsonError, also for nesting so deep that it could exhaust the stack.
Json parseJson(std::string_view text);
/// Compact, or indented by `indent` spaces. Bytes that are not UTF-8 are replaced rather than refused.
std::string jsonText(const Json& json, int indent = -1);
/// The member with this name, else one that differs only in case; null when there is none or `json` is no object.
const Json* findMember(const Json& json, std::string_view name);

}  // namespace pellow
