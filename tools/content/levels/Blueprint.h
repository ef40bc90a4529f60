#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/Level.h"

namespace pellow::content {

/// The tile ids of one line, from dot to dot.
using Route = std::vector<int>;

/// The fewest steps between two tiles on an empty board.
int distance(const Grid& grid, int from, int to);

/// A level described by its answer. A route's ends are its dots, a cell that two routes pass is a bridge, and a cell
/// where several routes end is a multi-line dot. Route k has colour k + 1 and never starts on a multi-line dot.
struct Blueprint : Grid {
    static constexpr int MaxLines = 19;
    static constexpr int MinLineLength = 3;

    std::vector<Route> routes;

    /// In ascending order.
    std::vector<int> bridgeTiles() const;
    /// In ascending order.
    std::vector<int> multiDotTiles() const;

    /// By how many steps all the lines together exceed the direct ways between their dots.
    int detour() const;

    /// The first design rule that the level breaks; empty when it keeps them all.
    std::string flaw() const;
    /// Equal for two levels exactly when one is the other turned, mirrored or recoloured.
    std::string fingerprint() const;

    /// The size, then each route as its first tile and its steps: "3x2 0RR 3RR". U goes to the next row.
    std::string toText() const;
    /// Throws std::runtime_error unless the text describes routes that stay on the board.
    static Blueprint parse(std::string_view text);

    bool operator==(const Blueprint&) const = default;
};

}  // namespace pellow::content
