#pragma once

#include <algorithm>
#include <cstdlib>

namespace pellow::test {

/// The length of a random test: its short form, multiplied by the environment variable PELLOW_SOAK.
inline int soak(int shortForm) {
    const char* multiplier = std::getenv("PELLOW_SOAK");
    return shortForm * std::max(multiplier ? std::atoi(multiplier) : 1, 1);
}

}  // namespace pellow::test
