/*
 * Reports a failed instance look-up by throwing with the type's name.
 */
#include "base/Instance.h"

#include <stdexcept>

#include "base/TypeName.h"

namespace pellow {

void throwMissingInstance(const std::type_info& type) {
    throw std::logic_error("There is no instance of " + typeName(type));
}

}  // namespace pellow
