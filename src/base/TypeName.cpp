/*
 * Turns a runtime type into readable text through the C++ ABI's demangler.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace pellow {

std::string typeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string shortTypeName(const std::type_info& type) {
    const std::string name = typeName(type);
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace pellow
