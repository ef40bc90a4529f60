#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/ValueRef.h"

namespace pellow {

enum class FieldRole {
    Plain,
    Key,      ///< The primary key of the record's table.
    AutoKey,  ///< A primary key that the database numbers.
};

/// Receives the fields of a record. A stored record lists its fields once, and that list gives its JSON, its table's
/// columns and its cloud document:
///
///     struct Stages {
///         int id = 0;
///         NullableText title;
///
///         void fields(Fields& field) {
///             field("id", id, FieldRole::Key);
///             field("title", title);
///         }
///     };
///
/// See ValueRef for the types a field can have. A derived record calls its base's `fields` first.
class Fields {
public:
    struct Field {
        std::string_view name;
        ValueRef value;
        FieldRole role;
    };

    template <class T>
    void operator()(std::string_view name, T& value, FieldRole role = FieldRole::Plain) {
        list_.push_back({name, ValueRef(value), role});
    }

    /// The fields of a record, in the order it lists them.
    static std::vector<Field> of(ValueRef record);

private:
    std::vector<Field> list_;
};

Json valueToJson(ValueRef value);
std::string valueToJsonText(ValueRef value, int indent);

/// Reads forgivingly: a name may differ in case; a missing member leaves its field as it is, and so does null unless
/// the field can be null; a number may be given as text; a text field takes any value, as its JSON. What still does
/// not fit throws JsonError.
void readJson(const Json& json, ValueRef into);
/// Also refuses a text past RecordTextLimits: records are read from answers, rows and files that others write.
void readJsonText(std::string_view text, ValueRef into);
inline constexpr JsonLimits RecordTextLimits{.bytes = 16 << 20, .values = 500'000};

/// The JSON of a record, or of anything else that can be a field.
template <class T, class Result = Json>
Result toJson(const T& value) {
    return valueToJson(ValueRef(const_cast<T&>(value)));
}

template <class T>
std::string toJsonText(const T& value, int indent = -1) {
    return valueToJsonText(ValueRef(const_cast<T&>(value)), indent);
}

template <class T>
T fromJson(const Json& json) {
    T value{};
    readJson(json, ValueRef(value));
    return value;
}

template <class T>
T fromJsonText(std::string_view text) {
    T value{};
    readJsonText(text, ValueRef(value));
    return value;
}

}  // namespace pellow
