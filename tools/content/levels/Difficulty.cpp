/*
 * Scores a level by solving it with simple rules and counting the steps that had to be given away,
 * then adds terms for detour, size and special cells. Beginner marks each edge of the level's
 * graph and groups nodes into pieces joined by drawn edges. Its two rule passes repeat until
 * neither changes a mark; only then is an edge taken from the answer.
 */
#include "content/levels/Difficulty.h"

#include <algorithm>
#include <numeric>

#include "content/levels/Graph.h"

namespace pellow::content {
namespace {

/// Plays a level as a beginner would: draws whatever is forced, and is told one step whenever nothing is.
class Beginner {
public:
    explicit Beginner(const Blueprint& level)
        : graph_(level), marks_(graph_.edges.size(), Mark::Open), piece_(graph_.nodes.size()), line_(graph_.dotLine) {
        // Each node starts as a piece named by its own index, which is why line_ can start as a
        // copy of dotLine.
        std::iota(piece_.begin(), piece_.end(), 0);
    }

    int countHintsNeeded() {
        for (int hints = 0;; ++hints) {
            // Edges are forced only after a crossing-out pass that finds nothing more to cross
            // out. Each pass with progress closes an open edge and none opens again, so this ends.
            while (crossOutImpossibleEdges() || drawForcedEdges()) {
            }
            if (!takeHint()) {
                return hints;
            }
        }
    }

private:
    enum class Mark { Open, Drawn, CrossedOut };

    int count(int node, Mark mark) const {
        const auto marked = [&](Graph::Link link) { return marks_[link.edge] == mark; };
        return static_cast<int>(std::ranges::count_if(graph_.nodes[node].links, marked));
    }

    int missing(int node) const { return graph_.degree(node) - count(node, Mark::Drawn); }

    void draw(int edge) {
        marks_[edge] = Mark::Drawn;
        // These must be copies: the replace below rewrites piece_ while comparing against them.
        const int kept = piece_[graph_.edges[edge].from];
        const int joined = piece_[graph_.edges[edge].to];
        // NoDot is -1, so the maximum keeps a known line.
        line_[kept] = std::max(line_[kept], line_[joined]);
        std::ranges::replace(piece_, joined, kept);
    }

    bool crossOutImpossibleEdges() {
        bool progress = false;
        for (std::size_t edge = 0; edge < marks_.size(); ++edge) {
            const auto [from, to] = graph_.edges[edge];
            const auto [low, high] = std::minmax(line_[piece_[from]], line_[piece_[to]]);
            const bool mixesColours = low != LevelGraph::NoDot && low != high;
            // An edge inside one piece would close a loop.
            if (marks_[edge] == Mark::Open &&
                (mixesColours || piece_[from] == piece_[to] || missing(from) == 0 || missing(to) == 0)) {
                marks_[edge] = Mark::CrossedOut;
                progress = true;
            }
        }
        return progress;
    }

    bool drawForcedEdges() {
        bool progress = false;
        for (int node = 0; node < std::ssize(graph_.nodes); ++node) {
            // When a node has just as many open edges as it lacks, it needs them all: a cell with
            // one edge drawn and one open has 1 == 2 - 1.
            if (count(node, Mark::Open) != missing(node)) {
                continue;
            }
            for (const Graph::Link link : graph_.nodes[node].links) {
                if (marks_[link.edge] == Mark::Open) {
                    draw(link.edge);
                    progress = true;
                }
            }
        }
        return progress;
    }

    /// Draws the answer's next step at the loose end with the fewest choices. False once the board is full.
    bool takeHint() {
        int best = -1;
        int fewest = 0;
        for (int node = 0; node < std::ssize(graph_.nodes); ++node) {
            // A loose end lacks exactly one edge: a dot not yet left, or a cell entered once. Ties
            // go to the lower node.
            if (missing(node) != 1 || (best >= 0 && count(node, Mark::Open) >= fewest)) {
                continue;
            }
            for (const Graph::Link link : graph_.nodes[node].links) {
                if (marks_[link.edge] == Mark::Open && graph_.answer[link.edge]) {
                    best = link.edge;
                    fewest = count(node, Mark::Open);
                }
            }
        }
        if (best >= 0) {
            draw(best);
        }
        return best >= 0;
    }

    // Stays first, since the other members are initialised from it.
    LevelGraph graph_;
    std::vector<Mark> marks_;
    /// For each node, one node that stands for the drawn piece it is part of.
    std::vector<int> piece_;
    /// For each piece, its line, once it has reached a dot.
    std::vector<int> line_;
};

}  // namespace

int measureDifficulty(const Blueprint& level) {
    const int specialCells = static_cast<int>(level.bridgeTiles().size() + level.multiDotTiles().size());
    // Three hints and a detour of 4 on a plain 5 by 5 board give 6 + 4 + 5 + 0 = 15.
    return 2 * Beginner(level).countHintsNeeded() + level.detour() + level.tileCount() / 5 + 2 * specialCells;
}

}  // namespace pellow::content
