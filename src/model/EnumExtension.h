#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellow {

/// One member of an enumeration that can be listed and written as text. Such an enumeration E has a function
/// `membersOf(E)` beside it, which answers all its members in the order they are declared.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
    std::string_view description = {};
};

namespace DataTypeExtension {

/// The member's description, or its name when it has none. Empty for a value that is no member.
template <class E>
constexpr std::string_view GetDescription(E value) {
    for (const EnumMember<E>& member : membersOf(value)) {
        if (member.value == value) {
            return member.description.empty() ? member.name : member.description;
        }
    }
    return {};
}

/// The description as a text of its own.
template <class E>
std::string ToString(E value) {
    return std::string(GetDescription(value));
}

template <class E>
std::vector<E> GetEnumValues() {
    std::vector<E> values;
    for (const EnumMember<E>& member : membersOf(E{})) {
        values.push_back(member.value);
    }
    return values;
}

}  // namespace DataTypeExtension
}  // namespace pellow
