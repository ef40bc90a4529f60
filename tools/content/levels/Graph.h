#pragma once

#include <vector>

#include "content/levels/Blueprint.h"

namespace pellow::content {

/// A board as places that hold one line each. A bridge is two nodes, one for each passage, and a multi-line dot is a
/// node for each of its lines, so that lines never share a node.
struct Graph {
    enum class Kind { Cell, Across, Along, SharedDot };

    struct Link {
        int node;
        int edge;
    };

    struct Node {
        int tile = 0;
        Kind kind = Kind::Cell;
        std::vector<Link> links;

        bool isPassage() const { return kind == Kind::Across || kind == Kind::Along; }
    };

    struct Edge {
        int from;
        int to;
    };

    /// `sharedDots` names a multi-line dot's tile once for each of its lines.
    Graph(const Grid& grid, const std::vector<int>& bridges, const std::vector<int>& sharedDots);

    /// -1 when the nodes are not neighbours.
    int edgeBetween(int from, int to) const;

    Grid grid;
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::vector<std::vector<int>> nodesAtTile;
};

/// A level laid onto its graph.
struct LevelGraph : Graph {
    static constexpr int NoDot = -1;

    /// The level must have no flaw.
    explicit LevelGraph(const Blueprint& level);

    /// How many edges meet at a node that a line covers.
    int degree(int node) const { return dotLine[node] == NoDot ? 2 : 1; }

    /// For each node, the line that has a dot there.
    std::vector<int> dotLine;
    /// For each line, the node of its first dot.
    std::vector<int> starts;
    /// For each edge, whether the level's own answer uses it.
    std::vector<bool> answer;
};

}  // namespace pellow::content
