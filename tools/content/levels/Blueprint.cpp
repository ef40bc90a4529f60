/*
 * Derives a level's features from its routes: first how they use each cell, then the bridges and
 * shared dots, and from those the design rules and the fingerprint. parse() checks only that
 * routes can be walked on the board, so a parsed level may still break a design rule. flaw() tests
 * lines, then cells, then bridges, as the later tests count on the earlier ones. Tiles index the
 * cells unchecked, so routes must lie on the board.
 */
#include "content/levels/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>

namespace pellow::content {
namespace {

constexpr int MaxSide = 15;

/// How the routes use one cell.
struct CellUse {
    int starts = 0;
    int ends = 0;
    int passes = 0;
};

std::vector<CellUse> cellUses(const Blueprint& level) {
    std::vector<CellUse> uses(level.tileCount());
    for (const Route& route : level.routes) {
        ++uses[route.front()].starts;
        ++uses[route.back()].ends;
        for (std::size_t i = 1; i + 1 < route.size(); ++i) {
            ++uses[route[i]].passes;
        }
    }
    return uses;
}

// Walks the cells in tile order, so the list comes out ascending, which the binary search in
// bridgeFlaw() needs.
std::vector<int> sharedTiles(const Blueprint& level, int CellUse::*count) {
    std::vector<int> tiles;
    int tile = 0;
    for (const CellUse& use : cellUses(level)) {
        if (use.*count > 1) {
            tiles.push_back(tile);
        }
        ++tile;
    }
    return tiles;
}

std::string routeFlaw(const Blueprint& level, const Route& route) {
    if (std::ssize(route) < Blueprint::MinLineLength) {
        return "a line is too short";
    }
    if (std::set(route.begin(), route.end()).size() != route.size()) {
        return "a line visits a cell twice";
    }
    const auto jumps = [&](int from, int to) { return !level.isAdjacent(from, to); };
    return std::ranges::adjacent_find(route, jumps) == route.end() ? "" : "a line jumps";
}

std::string cellFlaw(const CellUse& use) {
    const int dots = use.starts + use.ends;
    if (dots + use.passes == 0) {
        return "a cell is not covered";
    }
    if (dots > 0 && use.passes > 0) {
        return "a line runs through a dot";
    }
    // One start and one end on the same cell also fail here, so a multi-line dot holds ends alone
    // and multiDotTiles() can count just those.
    if (dots > 1 && use.starts > 0) {
        return "a line starts on a multi-line dot";
    }
    return dots > Level::MaxLinesOfDot || use.passes > 2 ? "too many lines share a cell" : "";
}

std::string bridgeFlaw(const Blueprint& level) {
    const std::vector<int> bridges = level.bridgeTiles();
    std::set<std::pair<int, int>> passages;
    for (const Route& route : level.routes) {
        std::set<int> strides;
        for (std::size_t i = 1; i + 1 < route.size(); ++i) {
            if (!std::ranges::binary_search(bridges, route[i])) {
                continue;
            }
            const int step = route[i] - route[i - 1];
            // The step's size tells the axis: 1 along a row, the width between rows. On a board 5
            // wide, 11-12-13 takes (12, 1) and 7-12-17 takes (12, 5); a second line along the row,
            // in either direction, finds (12, 1) taken.
            if (route[i + 1] - route[i] != step || !passages.emplace(route[i], std::abs(step)).second) {
                return "lines do not cross straight over a bridge";
            }
            strides.insert(std::abs(step));
        }
        // A line is drawn either above the bridges or below them.
        if (strides.size() > 1) {
            return "a line uses bridges in both directions";
        }
    }
    for (const int a : bridges) {
        for (const int b : bridges) {
            if (level.row(b) - level.row(a) == 1 && std::abs(level.col(b) - level.col(a)) == 1) {
                return "bridges touch diagonally";
            }
        }
    }
    return "";
}

/// What the player sees of the level under one of the eight symmetries of a square.
std::string viewOf(const Blueprint& level, int symmetry) {
    // In `symmetry`, 1 mirrors the columns, 2 mirrors the rows and 4 swaps the axes afterwards,
    // which together give all eight.
    const bool transposed = symmetry & 4;
    const auto place = [&](int tile) {
        const int x = symmetry & 1 ? level.width - 1 - level.col(tile) : level.col(tile);
        const int y = symmetry & 2 ? level.height - 1 - level.row(tile) : level.row(tile);
        // After the swap a row is as long as the old height: on a 5x6 board, tile 7 at column 2,
        // row 1 goes to 2 * 6 + 1 = 13.
        return transposed ? x * level.height + y : y * level.width + x;
    };
    std::vector<std::pair<int, int>> marks;
    for (const Route& route : level.routes) {
        // The smaller tile comes first, so a route's direction does not count; the sort below does
        // the same for the order of the routes, and so for their colours.
        marks.emplace_back(std::minmax({place(route.front()), place(route.back())}));
    }
    for (const int bridge : level.bridgeTiles()) {
        marks.emplace_back(place(bridge), place(bridge));
    }
    std::ranges::sort(marks);

    std::string view{static_cast<char>(transposed ? level.height : level.width), static_cast<char>(level.tileCount())};
    for (const auto& [from, to] : marks) {
        view += {static_cast<char>(from), static_cast<char>(to)};
    }
    return view;
}

Route parseRoute(const Blueprint& level, int firstTile, const std::string& steps) {
    int x = level.col(firstTile);
    int y = level.row(firstTile);
    Route route{firstTile};
    for (const char step : steps) {
        x += (step == 'R') - (step == 'L');
        y += (step == 'U') - (step == 'D');
        const int tile = y * level.width + x;
        // The column needs its own check: L from tile 5 on a board 5 wide would give tile 4, at
        // the far end of the row before. An unknown letter does not move and is caught by the last
        // test.
        if (x < 0 || x >= level.width || y < 0 || y >= level.height || tile == route.back()) {
            throw std::runtime_error(fmt::format("The route {}{} cannot be walked", firstTile, steps));
        }
        route.push_back(tile);
    }
    return route;
}

}  // namespace

int distance(const Grid& grid, int from, int to) {
    return std::abs(grid.row(from) - grid.row(to)) + std::abs(grid.col(from) - grid.col(to));
}

std::vector<int> Blueprint::bridgeTiles() const {
    return sharedTiles(*this, &CellUse::passes);
}

std::vector<int> Blueprint::multiDotTiles() const {
    return sharedTiles(*this, &CellUse::ends);
}

int Blueprint::detour() const {
    int steps = 0;
    for (const Route& route : routes) {
        steps += static_cast<int>(route.size()) - 1 - distance(*this, route.front(), route.back());
    }
    return steps;
}

std::string Blueprint::flaw() const {
    if (std::ssize(routes) > MaxLines) {
        return "there are too many lines";
    }
    for (const Route& route : routes) {
        if (std::string found = routeFlaw(*this, route); !found.empty()) {
            return found;
        }
    }
    for (const CellUse& use : cellUses(*this)) {
        if (std::string found = cellFlaw(use); !found.empty()) {
            return found;
        }
    }
    return bridgeFlaw(*this);
}

// Turning or mirroring a level only reorders its eight views, so the least of them stays the same.
// Views hold dots and bridges but no paths: two levels that differ only in the ways between these
// share a fingerprint.
std::string Blueprint::fingerprint() const {
    std::string least = viewOf(*this, 0);
    for (int symmetry = 1; symmetry < 8; ++symmetry) {
        least = std::min(least, viewOf(*this, symmetry));
    }
    return least;
}

std::string Blueprint::toText() const {
    std::string text = fmt::format("{}x{}", width, height);
    for (const Route& route : routes) {
        text += fmt::format(" {}", route.front());
        for (std::size_t i = 1; i < route.size(); ++i) {
            const int step = route[i] - route[i - 1];
            // A step of 1 must be sideways: parse() admits no board narrower than 2, where a step
            // up would be 1 as well.
            text += std::abs(step) == 1 ? (step > 0 ? 'R' : 'L') : (step > 0 ? 'U' : 'D');
        }
    }
    return text;
}

Blueprint Blueprint::parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    Blueprint level;
    char times = 0;
    in >> level.width >> times >> level.height;
    if (!in || times != 'x' || std::min(level.width, level.height) < 2 ||
        std::max(level.width, level.height) > MaxSide) {
        throw std::runtime_error(fmt::format("No board size in \"{}\"", text));
    }
    // Reading the last route may already reach the end; otherwise trailing spaces are skipped
    // here. A size alone gives a level without routes, which flaw() rejects for its uncovered
    // cells.
    while (!in.eof() && !(in >> std::ws).eof()) {
        int firstTile = 0;
        std::string steps;
        if (!(in >> firstTile >> steps) || firstTile < 0 || firstTile >= level.tileCount()) {
            throw std::runtime_error(fmt::format("A route is malformed in \"{}\"", text));
        }
        level.routes.push_back(parseRoute(level, firstTile, steps));
    }
    return level;
}

}  // namespace pellow::content
