#pragma once

#include <string>
#include <typeinfo>

namespace pellow {

/// As the source spells it, such as "std::out_of_range".
std::string typeName(const std::type_info& type);
/// The same without its namespace.
std::string shortTypeName(const std::type_info& type);

}  // namespace pellow
