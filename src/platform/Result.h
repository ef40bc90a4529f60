#pragma once

#include <string>

namespace pellow::platform {

/// How a call to an outside service ended.
struct Outcome {
    /// Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// The value that an outside service gave, or the reason why it gave none.
template <class T>
struct Result {
    T value{};
    /// Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

}  // namespace pellow::platform
