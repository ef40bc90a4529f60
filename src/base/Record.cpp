/*
 * Converts between JSON and values reached through a ValueRef, choosing by the value's kind. Both
 * directions recurse: `valueToJson` builds JSON from the inside out, while `readJson` writes
 * straight into the value and hands lists, maps and records to `readList` and `readObject`.
 * Records are walked by way of `Fields::of`, so one list of fields serves reading and writing. The
 * `as...` helpers return nothing for JSON that does not fit, and `require` turns that into a
 * JsonError.
 */
#include "base/Record.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"

namespace pellow {
namespace {

using Kind = ValueRef::Kind;

// Reading "abc" into an integer gives "Expected a whole number, found string".
[[noreturn]] void throwMismatch(std::string_view wanted, const Json& json) {
    throw JsonError(fmt::format("Expected {}, found {}", wanted, json.type_name()));
}

template <class T>
T require(const std::optional<T>& value, std::string_view wanted, const Json& json) {
    if (!value) {
        throwMismatch(wanted, json);
    }
    return *value;
}

std::optional<std::int64_t> asInteger(const Json& json) {
    // An unsigned number past the int64 limit would turn negative in the conversion below, which
    // also takes unsigned numbers.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // 5.0 is read as 5, while 5.5 is refused. The bound of 9e18 lies just under 2^63 and also
        // turns away infinity; NaN fails the first comparison.
        return number == std::trunc(number) && std::abs(number) < 9e18 ? std::optional(truncateToInt64(number))
                                                                       : std::nullopt;
    }
    return json.is_string() ? parseInt64(json.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<double> asDouble(const Json& json) {
    if (json.is_number()) {
        return json.get<double>();
    }
    return json.is_string() ? parseDouble(json.get_ref<const std::string&>()) : std::nullopt;
}

// Any number but 0 is true, but a text must be the word: "1" in quotes is refused.
std::optional<bool> asBool(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        return json.get<double>() != 0;
    }
    return json.is_string() ? parseBool(json.get_ref<const std::string&>()) : std::nullopt;
}

// Each level puts its name in front, so an error deep inside reads as a path, such as "stages: id:
// Expected a whole number, found string".
void readMember(const Json& json, std::string_view name, ValueRef into) {
    try {
        readJson(json, into);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

void readObject(const Json& json, ValueRef into) {
    if (!json.is_object()) {
        throwMismatch("an object", json);
    }
    if (into.kind() == Kind::Record) {
        // Goes by the record's fields rather than the JSON's members, so members that the record
        // does not list are ignored.
        for (const auto& field : Fields::of(into)) {
            if (const Json* member = findMember(json, field.name)) {
                readMember(*member, field.name, field.value);
            }
        }
        return;
    }
    // Unlike a record, a map is replaced whole: entries that the JSON lacks are gone afterwards.
    into.clear();
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        // The entry is appended before its member is read, so a null member still gets an entry
        // under its name.
        readMember(member, name, into.append());
        into.nameAt(into.size() - 1) = name;
    }
}

void readList(const Json& json, ValueRef into) {
    if (!json.is_array()) {
        throwMismatch("a list", json);
    }
    into.clear();
    for (const Json& element : json) {
        readJson(element, into.append());
    }
}

}  // namespace

// The values refer to the record itself, and `readObject` fills it through them, so the record
// must outlive the list.
std::vector<Fields::Field> Fields::of(ValueRef record) {
    // This runs for every row that is read or written, and most records fit without growing the list.
    constexpr std::size_t UsualFields = 16;
    Fields fields;
    fields.list_.reserve(UsualFields);
    record.listFields(fields);
    return std::move(fields.list_);
}

Json valueToJson(ValueRef value) {
    // Started as an array or an object, so that an empty list is written as [] and an empty map or
    // record as {}, not as null.
    Json json = value.kind() == Kind::List ? Json::array() : Json::object();
    switch (value.kind()) {
        case Kind::Bool:
            return value.as<bool>();
        case Kind::Integer:
            return value.integer();
        // By way of its shortest text, so that 0.1f is written as 0.1.
        case Kind::Float:
            return parseDouble(numberText(value.as<float>())).value_or(0);
        case Kind::Double:
            return value.as<double>();
        case Kind::Text:
            return value.as<std::string>();
        case Kind::Nullable:
            return value.size() > 0 ? valueToJson(value.at(0)) : Json();
        case Kind::List:
            for (std::size_t i = 0; i < value.size(); ++i) {
                json.push_back(valueToJson(value.at(i)));
            }
            break;
        case Kind::Map:
            for (std::size_t i = 0; i < value.size(); ++i) {
                json[value.nameAt(i)] = valueToJson(value.at(i));
            }
            break;
        case Kind::Record:
            for (const auto& field : Fields::of(value)) {
                json[std::string(field.name)] = valueToJson(field.value);
            }
            break;
    }
    return json;
}

std::string valueToJsonText(ValueRef value, int indent) {
    return jsonText(valueToJson(value), indent);
}

// Writes as it goes: when a later member throws, the fields read before it keep their new values.
// Read into a fresh value, as `fromJson` does, where a half-read one would matter.
void readJson(const Json& json, ValueRef into) {
    // Handled before the switch, as the conversions below would throw on null.
    if (json.is_null()) {
        if (into.kind() == Kind::Nullable) {
            into.clear();
        }
        return;
    }
    switch (into.kind()) {
        case Kind::Bool:
            into.as<bool>() = require(asBool(json), "true or false", json);
            break;
        case Kind::Integer:
            // The JSON may fit an int64 and still not the field's own type; `setInteger` tells.
            if (!into.setInteger(require(asInteger(json), "a whole number", json))) {
                throw JsonError("The number is out of range");
            }
            break;
        case Kind::Float:
            into.as<float>() = static_cast<float>(require(asDouble(json), "a number", json));
            break;
        case Kind::Double:
            into.as<double>() = require(asDouble(json), "a number", json);
            break;
        case Kind::Text:
            // A string is taken without its quotes; 12 becomes "12" and an object its JSON text.
            into.as<std::string>() = json.is_string() ? json.get<std::string>() : jsonText(json);
            break;
        case Kind::Nullable:
            // The JSON is not null here, so this reads into the contained value by that value's
            // own kind.
            readJson(json, into.append());
            break;
        case Kind::List:
            readList(json, into);
            break;
        case Kind::Map:
        case Kind::Record:
            readObject(json, into);
            break;
    }
}

void readJsonText(std::string_view text, ValueRef into) {
    // The text is parsed in full first, so one that is malformed or too large leaves `into`
    // untouched.
    readJson(parseJson(text, RecordTextLimits), into);
}

}  // namespace pellow
