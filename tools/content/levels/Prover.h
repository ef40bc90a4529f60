#pragma once

#include <vector>

#include "content/levels/Blueprint.h"

namespace pellow::content {

/// What the search for a second way to win a level found.
struct Proof {
    enum class Verdict { Unique, Ambiguous, Undecided };

    Verdict verdict = Verdict::Undecided;
    /// For an ambiguous level, the tiles where the other answer departs from the level's own.
    std::vector<int> disputedTiles;
};

inline constexpr int NoConflictLimit = -1;

/// Looks for another answer under the game's win rule: every pair joined and every cell covered, where one line is
/// enough to cover a bridge and no line crosses itself. The level must have no flaw. The effort is limited in solver
/// conflicts and not in time, so that the verdict is the same on every machine.
Proof prove(const Blueprint& level, int conflictLimit = NoConflictLimit);

}  // namespace pellow::content
