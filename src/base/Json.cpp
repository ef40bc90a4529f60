#include "base/Json.h"

#include <nlohmann/json.hpp>

#include "base/Strings.h"

namespace pellow {
namespace {

constexpr int MaxDepth = 128;

/// Copying and writing a value recurse, so the depth is checked before anything is built.
bool nestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\' ? 1 : 0;
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > MaxDepth;
}

}  // namespace

Json parseJson(std::string_view text) {
    if (nestedTooDeeply(text)) {
        throw JsonError("The JSON is nested too deeply");
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string jsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json* findMember(const Json& json, std::string_view name) {
    if (!json.is_object()) {
        return nullptr;
    }
    const Json* similar = nullptr;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (key.size() != name.size()) {
            continue;
        }
        if (key == name) {
            return &value;
        }
        if (!similar && equalsIgnoreCase(key, name)) {
            similar = &value;
        }
    }
    return similar;
}

}  // namespace pellow
