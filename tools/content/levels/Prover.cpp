/*
 * Decides whether a level has a second answer by asking a SAT solver for one. Formula's
 * constructor turns the level's graph into clauses and forbids the known answer, so a formula
 * without a solution means the level is unique. search then solves repeatedly: a solution with
 * closed loops only adds clauses against those loops, while one without them is a real second
 * answer, and the tiles where it differs are reported. Clauses are only ever added, so each round
 * builds on the ones before.
 */
#include "content/levels/Prover.h"

#include <cadical.hpp>

#include <algorithm>
#include <bit>

#include "content/levels/Graph.h"

namespace pellow::content {
namespace {

// The solver's result codes; it returns 0 when it stops at a limit without an answer.
constexpr int Satisfiable = 10;
constexpr int Unsatisfiable = 20;

/// The win rule as a formula over which edges are drawn and which line each node belongs to. The formula admits
/// closed loops, which no player can draw; each one that turns up is ruled out and the search goes on.
class Formula {
public:
    explicit Formula(const Blueprint& level) : graph_(level), lineCount_(static_cast<int>(level.routes.size())) {
        solver_.set("quiet", 1);
        for (int node = 0; node < std::ssize(graph_.nodes); ++node) {
            requireDegree(node);
            requireOneLine(node);
        }
        for (int edge = 0; edge < std::ssize(graph_.edges); ++edge) {
            requireSameLineAlong(edge);
        }
        for (const int tile : level.bridgeTiles()) {
            requireBridgeRule(graph_.nodesAtTile[tile].front(), graph_.nodesAtTile[tile].back());
        }
        forbidSmallestLoops();
        forbidOwnAnswer();
    }

    Proof search(int conflictLimit) {
        // Each further round has ruled out at least one loop for good, and a graph has finitely
        // many, so this ends even without a limit.
        while (true) {
            // A limit holds for one solve call only, so it is set anew each round and does not
            // bound the whole search.
            solver_.limit("conflicts", conflictLimit);
            const int outcome = solver_.solve();
            if (outcome != Satisfiable) {
                return {outcome == Unsatisfiable ? Proof::Verdict::Unique : Proof::Verdict::Undecided};
            }
            std::vector<bool> found;
            for (int edge = 0; edge < std::ssize(graph_.edges); ++edge) {
                // Values can be read only until the next clause is added, so all are copied out
                // before loops are forbidden.
                found.push_back(solver_.val(drawn(edge)) > 0);
            }
            if (!forbidLoopsIn(found)) {
                return {Proof::Verdict::Ambiguous, tilesThatDiffer(found)};
            }
        }
    }

private:
    // Variables count from 1, because 0 ends a clause and a minus sign negates. Edges come first,
    // then one variable for each pair of node and line: with 40 edges and 6 lines, drawn covers 1
    // to 40 and belongs(2, 3) is 41 + 2 * 6 + 3 = 56.
    int drawn(int edge) const { return 1 + edge; }
    int belongs(int node, int line) const {
        return drawn(static_cast<int>(graph_.edges.size())) + node * lineCount_ + line;
    }

    void require(std::initializer_list<int> anyOf) {
        for (const int literal : anyOf) {
            solver_.add(literal);
        }
        solver_.add(0);
    }

    // At least one of these edges stays undrawn. The list must not be empty, as an empty clause
    // makes the whole formula unsolvable.
    void forbidTogether(const std::vector<int>& edges) {
        for (const int edge : edges) {
            solver_.add(-drawn(edge));
        }
        solver_.add(0);
    }

    void requireDegree(int node) {
        const std::vector<Graph::Link>& links = graph_.nodes[node].links;
        if (graph_.nodes[node].isPassage()) {
            // Both edges of a passage are drawn or neither is. This counts on two links, so a
            // bridge must not lie at the board's rim.
            require({drawn(links[0].edge), -drawn(links[1].edge)});
            require({-drawn(links[0].edge), drawn(links[1].edge)});
            return;
        }
        const int linkCount = static_cast<int>(links.size());
        const int degree = graph_.degree(node);
        // Together the clauses demand exactly `degree` drawn edges. Among any degree + 1 links one
        // is undrawn, and among any linkCount - degree + 1 links one is drawn. A dot with 3 links
        // gets a clause for each pair against drawing both, and one over all three for drawing at
        // least one. The number of subsets doubles with each link.
        for (unsigned subset = 1; subset < 1U << linkCount; ++subset) {
            if (std::popcount(subset) == degree + 1) {
                requireAny(links, subset, -1);
            }
            if (std::popcount(subset) == linkCount - degree + 1) {
                requireAny(links, subset, 1);
            }
        }
    }

    /// One of a subset of the links is drawn (sign 1) or not drawn (sign -1).
    void requireAny(const std::vector<Graph::Link>& links, unsigned subset, int sign) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (subset >> i & 1) {
                solver_.add(sign * drawn(links[i].edge));
            }
        }
        solver_.add(0);
    }

    void requireOneLine(int node) {
        if (const int own = graph_.dotLine[node]; own != LevelGraph::NoDot) {
            // Fixing the line also at each node of a multi-line dot keeps the same drawing from
            // coming back with those nodes swapped.
            for (int line = 0; line < lineCount_; ++line) {
                require({line == own ? belongs(node, line) : -belongs(node, line)});
            }
            return;
        }
        for (int line = 0; line < lineCount_; ++line) {
            solver_.add(belongs(node, line));
        }
        solver_.add(0);
        // The clause above asks for at least one line; these pairs allow no second.
        for (int line = 0; line < lineCount_; ++line) {
            for (int other = 0; other < line; ++other) {
                require({-belongs(node, line), -belongs(node, other)});
            }
        }
    }

    void requireSameLineAlong(int edge) {
        const auto [from, to] = graph_.edges[edge];
        for (int line = 0; line < lineCount_; ++line) {
            // With the edge undrawn both clauses hold by themselves; drawn, they make its two ends
            // agree on every line.
            require({-drawn(edge), -belongs(from, line), belongs(to, line)});
            require({-drawn(edge), belongs(from, line), -belongs(to, line)});
        }
    }

    void requireBridgeRule(int across, int along) {
        // One edge tells whether a passage is used, since requireDegree ties its two edges
        // together. At least one passage must be used, and two used ones must carry different
        // lines.
        const int acrossUsed = drawn(graph_.nodes[across].links.front().edge);
        const int alongUsed = drawn(graph_.nodes[along].links.front().edge);
        require({acrossUsed, alongUsed});
        for (int line = 0; line < lineCount_; ++line) {
            require({-acrossUsed, -alongUsed, -belongs(across, line), -belongs(along, line)});
        }
    }

    /// Loops round four cells are so common that it pays to rule them out beforehand.
    void forbidSmallestLoops() {
        for (int tile = 0; tile + graph_.grid.width + 1 < std::ssize(graph_.nodesAtTile); ++tile) {
            // In the last column tile + 1 lies in the next row, so edgeBetween gives -1 and the
            // square is skipped. A bridge corner is skipped too, as its Across node has no edge up
            // or down.
            const int corners[] = {tile, tile + 1, tile + graph_.grid.width + 1, tile + graph_.grid.width};
            std::vector<int> sides;
            for (int i = 0; i < 4; ++i) {
                sides.push_back(graph_.edgeBetween(graph_.nodesAtTile[corners[i]].front(),
                                                   graph_.nodesAtTile[corners[(i + 1) % 4]].front()));
            }
            if (std::ranges::min(sides) >= 0) {
                forbidTogether(sides);
            }
        }
    }

    void forbidOwnAnswer() {
        // A solution must leave out at least one edge of the known answer, and so differs from it.
        std::vector<int> edges;
        for (int edge = 0; edge < std::ssize(graph_.edges); ++edge) {
            if (graph_.answer[edge]) {
                edges.push_back(edge);
            }
        }
        forbidTogether(edges);
    }

    /// Walks from a node for as long as edges remain, taking them out of `remaining`.
    std::vector<int> takeTrail(int node, std::vector<bool>& remaining) const {
        std::vector<int> trail;
        // A cell has two drawn edges, so after entering it at most one remains. From a dot the
        // walk ends at the line's other dot, and on a loop it ends back at its start.
        while (true) {
            const std::vector<Graph::Link>& links = graph_.nodes[node].links;
            const auto next =
                std::ranges::find_if(links, [&](Graph::Link link) -> bool { return remaining[link.edge]; });
            if (next == links.end()) {
                return trail;
            }
            remaining[next->edge] = false;
            trail.push_back(next->edge);
            node = next->node;
        }
    }

    /// Whether there were any.
    bool forbidLoopsIn(std::vector<bool> remaining) {
        // The real lines have to go first: what is left can then only be loops, and forbidding a
        // trail cannot hit a proper line. `remaining` is a copy, so the caller's solution stays
        // whole for tilesThatDiffer.
        for (const int start : graph_.starts) {
            takeTrail(start, remaining);
        }
        bool any = false;
        for (int edge = 0; edge < std::ssize(graph_.edges); ++edge) {
            if (remaining[edge]) {
                // The walk clears the loop's edges, so each loop is forbidden once.
                forbidTogether(takeTrail(graph_.edges[edge].from, remaining));
                any = true;
            }
        }
        return any;
    }

    std::vector<int> tilesThatDiffer(const std::vector<bool>& found) const {
        std::vector<int> tiles;
        for (const Graph::Node& node : graph_.nodes) {
            if (std::ranges::any_of(node.links,
                                    [&](Graph::Link link) { return found[link.edge] != graph_.answer[link.edge]; })) {
                // A tile with several nodes, such as a bridge, can be listed more than once.
                tiles.push_back(node.tile);
            }
        }
        return tiles;
    }

    // Declared before lineCount_ and solver_, and complete before the constructor's body numbers
    // any variable from its edge count.
    LevelGraph graph_;
    int lineCount_;
    CaDiCaL::Solver solver_;
};

}  // namespace

Proof prove(const Blueprint& level, int conflictLimit) {
    return Formula(level).search(conflictLimit);
}

}  // namespace pellow::content
