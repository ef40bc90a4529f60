/*
 * Holds typed settings whose names and kinds are fixed by a defaults file. The constructor fills
 * values_; overlay, set and assign then replace values of existing keys, each with one of the same
 * kind, and the getters read them. Unknown keys and wrong kinds end in a SettingsError. changes_
 * rises when values may have changed.
 */
#include "platform/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace pellow::platform {

namespace {

using Value = Settings::Value;
using TextList = std::vector<std::string>;

/// In the order of Value's alternatives.
constexpr std::array KindNames = {"true or false", "a number", "a text", "a list of texts"};

/// Far above what a settings file holds, and small enough to read at once.
constexpr JsonLimits SettingsLimits{.bytes = 1 << 20, .values = 20'000};

// Gives a JSON object or throws, so callers can go through the items without checking. The
// messages name the file.
Json readObject(const Path& file) {
    const auto text = readFile(file, SettingsLimits.bytes);
    if (!text && isLargerThan(file, SettingsLimits.bytes)) {
        throw SettingsError(fmt::format("{} holds more than {} bytes", file.string(), SettingsLimits.bytes));
    }
    if (!text) {
        throw SettingsError(fmt::format("{} cannot be read", file.string()));
    }
    try {
        Json json = parseJson(*text, SettingsLimits);
        if (!json.is_object()) {
            throw SettingsError(fmt::format("{} must hold one JSON object", file.string()));
        }
        return json;
    } catch (const JsonSyntaxError& error) {
        // The parser's own message quotes the text, which may be a secret.
        if (std::string_view(error.what()).find(".out_of_range.") != std::string_view::npos) {
            throw SettingsError(fmt::format("{} holds a number that is too large", file.string()));
        }
        const auto read = std::string_view(*text).substr(0, error.byte);
        throw SettingsError(
            fmt::format("{} is not valid JSON (line {})", file.string(), std::ranges::count(read, '\n') + 1));
    } catch (const JsonError& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// Numbers become double whether or not they are whole. An empty array counts as a list of texts,
// while null, an object or an array with any other item gives nothing.
std::optional<Value> valueOf(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_array() && std::all_of(json.begin(), json.end(), [](const Json& item) { return item.is_string(); })) {
        return json.get<TextList>();
    }
    return std::nullopt;
}

// The present value decides how the text is read: "5" becomes a number for a number setting and
// stays text for a text setting. "a,b" gives a list of two.
std::optional<Value> parseLike(const Value& present, std::string_view text) {
    if (std::holds_alternative<bool>(present)) {
        return parseBool(text);
    }
    if (std::holds_alternative<double>(present)) {
        const auto number = parseDouble(text);
        // Infinity and NaN are refused, so a number setting cannot take them from text.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
    if (std::holds_alternative<TextList>(present)) {
        return text.empty() ? TextList{} : split(text, ",");
    }
    return std::string(text);
}

// Being a template over the map, it serves const and non-const callers and gives a reference of
// the matching constness. It never adds a key, so a misspelt name is an error.
template <class Map>
auto& lookUp(Map& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        throw SettingsError(fmt::format("There is no setting \"{}\"", key));
    }
    return found->second;
}

SettingsError wrongKind(std::string_view key, const Value& present) {
    return SettingsError(fmt::format("The setting \"{}\" must be {}", key, KindNames[present.index()]));
}

// Checks before it assigns, so a refused value leaves the present one untouched. A kind therefore
// never changes after the defaults are loaded.
void replace(std::string_view key, Value& present, std::optional<Value> value) {
    if (!value || value->index() != present.index()) {
        throw wrongKind(key, present);
    }
    present = std::move(*value);
}

}  // namespace

Settings::Settings(const Path& defaultsFile) {
    const Json defaults = readObject(defaultsFile);
    for (const auto& [key, json] : defaults.items()) {
        auto value = valueOf(json);
        if (!value) {
            throw SettingsError(fmt::format("{}: \"{}\" has no usable value", defaultsFile.string(), key));
        }
        values_.emplace(key, std::move(*value));
    }
}

void Settings::overlay(const Path& file) {
    if (!std::filesystem::exists(file)) {
        return;
    }
    const Json object = readObject(file);
    // Counted before the loop, because an entry that throws can follow others that have already
    // been replaced. These are not rolled back.
    ++changes_;
    try {
        for (const auto& [key, json] : object.items()) {
            // Settings that the file does not name keep their present values.
            replace(key, lookUp(values_, key), valueOf(json));
        }
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void Settings::set(std::string_view key, std::string_view value) {
    Value& present = lookUp(values_, key);
    replace(key, present, parseLike(present, value));
    // Reached only after a successful replacement, as replace throws before it changes anything.
    ++changes_;
}

void Settings::assign(std::string_view assignment) {
    // The first "=" separates, so the value may hold more of them: "query=a=b" sets "query" to
    // "a=b". Spaces are kept, and "query=" passes an empty value.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw SettingsError("A setting is given as key=value");
    }
    set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

// Nothing is converted: asking for a kind other than the stored one throws. The reference leads
// into values_, so a later set or overlay of the key changes what a holder of text or list sees.
template <class T>
const T& Settings::get(std::string_view key) const {
    const Value& present = lookUp(values_, key);
    if (const T* value = std::get_if<T>(&present)) {
        return *value;
    }
    throw wrongKind(key, present);
}

const std::string& Settings::text(std::string_view key) const {
    return get<std::string>(key);
}

bool Settings::flag(std::string_view key) const {
    return get<bool>(key);
}

double Settings::number(std::string_view key) const {
    return get<double>(key);
}

int Settings::integer(std::string_view key) const {
    // Numbers are held as double, so a fraction in the file is rounded here instead of being
    // refused.
    return roundToInt(number(key));
}

const std::vector<std::string>& Settings::list(std::string_view key) const {
    return get<TextList>(key);
}

}  // namespace pellow::platform
