/*
 * Finds a level by trial: it scatters special tiles, has a Weaver lay routes, and keeps the result
 * only when the prover finds it unique. layOut turns the recipe into a graph, weaveUntilUnique
 * weaves it and reworks disputed tiles, and generateLevel moves on to a new layout when that
 * fails. One Random serves all attempts, so the order of calls on it shapes the result.
 */
#include "content/levels/Generator.h"

#include <algorithm>
#include <stdexcept>

#include "content/levels/Prover.h"

namespace pellow::content {
namespace {

constexpr int MaxLayouts = 2000;
constexpr int LayoutsPerLineCount = 12;
constexpr int RepairsPerLayout = 5;
constexpr int SmallBoardTiles = 25;
/// A board that takes the solver longer than this is so open that it is hardly ever unique.
constexpr int ConflictLimit = 6000;

/// Inner tiles in random order, no two of which touch even at a corner.
std::vector<int> scatteredTiles(const Recipe& recipe, Random& random) {
    const Grid& grid = recipe.grid;
    std::vector<int> inner;
    for (int row = 1; row < grid.height - 1; ++row) {
        for (int column = 1; column < grid.width - 1; ++column) {
            inner.push_back(grid.id(row, column));
        }
    }
    random.shuffle(inner);

    std::vector<int> tiles;
    const auto placeIfClear = [&](int tile) {
        const auto touches = [&](int other) {
            return std::abs(grid.row(tile) - grid.row(other)) <= 1 && std::abs(grid.col(tile) - grid.col(other)) <= 1;
        };
        if (std::ranges::none_of(tiles, touches)) {
            tiles.push_back(tile);
        }
    };
    // A tile stays unless it touches one placed before. A symmetric recipe then tries the tile
    // opposite: on a 5 by 5 board, 6 is followed by 25 - 1 - 6 = 18.
    for (const int tile : inner) {
        placeIfClear(tile);
        if (recipe.symmetric) {
            placeIfClear(grid.tileCount() - 1 - tile);
        }
    }
    return tiles;
}

std::optional<Graph> layOut(const Recipe& recipe, Random& random) {
    const std::vector<int> tiles = scatteredTiles(recipe, random);
    // Must come before the iterators below, which step through that many tiles.
    if (std::ssize(tiles) < recipe.bridgeCount + std::ssize(recipe.multiDots)) {
        return std::nullopt;
    }
    auto next = tiles.begin() + recipe.bridgeCount;
    const std::vector<int> bridges(tiles.begin(), next);
    std::vector<int> sharedDots;
    for (const int lines : recipe.multiDots) {
        // A dot for 3 lines puts its tile in three times and so gets three nodes.
        sharedDots.insert(sharedDots.end(), lines, *next++);
    }
    return Graph(recipe.grid, bridges, sharedDots);
}

/// Too many of its lines are straight or, on any but a small board, too few leave the direct way.
bool isDull(const Blueprint& level) {
    const auto isStraight = [&](const Route& route) {
        const bool inLine =
            level.row(route.front()) == level.row(route.back()) || level.col(route.front()) == level.col(route.back());
        return inLine && std::ssize(route) == distance(level, route.front(), route.back()) + 1;
    };
    // Of 8 lines, 2 may be straight but not 3. A 7 by 7 board needs a detour of at least (49 - 25)
    // / 3 = 8; up to 27 tiles the bound is 0 or less.
    return std::ranges::count_if(level.routes, isStraight) * 4 > std::ssize(level.routes) ||
           level.detour() < (level.tileCount() - SmallBoardTiles) / 3;
}

std::optional<Blueprint> weaveUntilUnique(Weaver weaver) {
    weaver.weave();
    for (int repair = 0; repair <= RepairsPerLayout; ++repair) {
        const std::optional<Blueprint> level = weaver.blueprint();
        if (!level || isDull(*level)) {
            break;
        }
        const Proof proof = prove(*level, ConflictLimit);
        // Only an ambiguous level is reworked; when the prover gives up undecided, the layout is
        // dropped.
        if (proof.verdict != Proof::Verdict::Ambiguous) {
            return proof.verdict == Proof::Verdict::Unique ? level : std::nullopt;
        }
        weaver.reweave(proof.disputedTiles);
    }
    return std::nullopt;
}

}  // namespace

Blueprint generateLevel(Recipe recipe, Random& random) {
    // Worked out before lineCount grows, or the cap would move along with it.
    const int mostLines = std::min(recipe.taste.lineCount + 3, Blueprint::MaxLines);
    for (int layout = 1; layout <= MaxLayouts; ++layout) {
        if (std::optional<Graph> graph = layOut(recipe, random)) {
            if (std::optional<Blueprint> level = weaveUntilUnique(Weaver(std::move(*graph), recipe.taste, random))) {
                // Changes only which number each line gets, so the proof still holds.
                random.shuffle(level->routes);
                return *level;
            }
        }
        if (layout % LayoutsPerLineCount == 0) {
            // A request for 6 lines becomes 7 after layout 12, 8 after 24 and 9 after 36, where it
            // stays.
            recipe.taste.lineCount = std::min(recipe.taste.lineCount + 1, mostLines);
        }
    }
    throw std::runtime_error("No level fits the recipe");
}

}  // namespace pellow::content
