#pragma once

#include <stdexcept>
#include <string>

#include "base/Files.h"

namespace pellow::content {

/// The whole of a file that the work cannot do without. Throws std::runtime_error.
inline std::string readSource(const Path& file) {
    if (std::optional<std::string> text = readFile(file)) {
        return std::move(*text);
    }
    throw std::runtime_error("Cannot read " + file.string());
}

}  // namespace pellow::content
