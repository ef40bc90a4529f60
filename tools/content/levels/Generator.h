#pragma once

#include <vector>

#include "base/Random.h"
#include "content/levels/Blueprint.h"
#include "content/levels/Weaver.h"

namespace pellow::content {

/// The kind of level that is wanted.
struct Recipe {
    Grid grid;
    int bridgeCount = 0;
    /// The number of lines of each multi-line dot.
    std::vector<int> multiDots;
    Taste taste;
    /// Places bridges and multi-line dots in pairs, opposite each other.
    bool symmetric = false;
};

/// Makes a level that keeps every design rule and is proved to have one answer. Where the recipe leaves too much
/// room for that, the level gets more lines than it asks for. Throws std::runtime_error when it asks the impossible.
Blueprint generateLevel(Recipe recipe, Random& random);

}  // namespace pellow::content
