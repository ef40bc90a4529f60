/*
 * Builds the graph on which levels are measured and proved. The Graph constructor makes the nodes
 * of each tile and links neighbouring tiles; LevelGraph then walks each route over them, noting
 * which line owns each dot node and which edges the answer uses. Nodes and edges refer to each
 * other by index, and lookups rely on the order in which a tile's nodes were added.
 */
#include "content/levels/Graph.h"

#include <algorithm>
#include <cstdlib>

namespace pellow::content {
namespace {

/// Joins the nodes of two neighbouring tiles, but for the passages that run the other way.
void connect(Graph& graph, int tile, int neighbour, Graph::Kind closed) {
    // Every allowed pair of nodes gets an edge, so a dot for 3 lines has three edges to a plain
    // cell beside it.
    for (const int from : graph.nodesAtTile[tile]) {
        for (const int to : graph.nodesAtTile[neighbour]) {
            if (graph.nodes[from].kind != closed && graph.nodes[to].kind != closed) {
                const int edge = static_cast<int>(graph.edges.size());
                graph.edges.push_back({from, to});
                graph.nodes[from].links.push_back({to, edge});
                graph.nodes[to].links.push_back({from, edge});
            }
        }
    }
}

std::vector<int> sharedDotsOf(const Blueprint& level) {
    const std::vector<int> multiDots = level.multiDotTiles();
    std::vector<int> tiles;
    for (const Route& route : level.routes) {
        // Only last tiles are looked at, so a multi-line dot has to be where its routes end.
        if (std::ranges::binary_search(multiDots, route.back())) {
            tiles.push_back(route.back());
        }
    }
    return tiles;
}

/// The node for the cell at `index` of a route that is being laid.
int nodeFor(const LevelGraph& graph, const Route& route, std::size_t index) {
    const std::vector<int>& candidates = graph.nodesAtTile[route[index]];
    if (graph.nodes[candidates.front()].isPassage()) {
        // A step of 1 changes the column and takes the Across node, which the constructor adds
        // first. It needs a tile before this one, so a route must not start on a bridge.
        return std::abs(route[index] - route[index - 1]) == 1 ? candidates.front() : candidates.back();
    }
    // Takes the first node that no earlier route has claimed, which gives each line its own node
    // at a multi-line dot.
    return *std::ranges::find_if(candidates, [&](int node) { return graph.dotLine[node] == LevelGraph::NoDot; });
}

}  // namespace

Graph::Graph(const Grid& grid, const std::vector<int>& bridges, const std::vector<int>& sharedDots)
    : grid(grid), nodesAtTile(grid.tileCount()) {
    const auto addNode = [&](int tile, Kind kind) {
        nodesAtTile[tile].push_back(static_cast<int>(nodes.size()));
        nodes.push_back({tile, kind});
    };
    for (const int tile : bridges) {
        addNode(tile, Kind::Across);
        addNode(tile, Kind::Along);
    }
    for (const int tile : sharedDots) {
        addNode(tile, Kind::SharedDot);
    }
    for (int tile = 0; tile < grid.tileCount(); ++tile) {
        if (nodesAtTile[tile].empty()) {
            addNode(tile, Kind::Cell);
        }
        // The tiles to the left and one row down have lower numbers, so their nodes already exist.
        if (grid.col(tile) > 0) {
            connect(*this, tile - 1, tile, Kind::Along);
        }
        if (grid.row(tile) > 0) {
            connect(*this, tile - grid.width, tile, Kind::Across);
        }
    }
}

int Graph::edgeBetween(int from, int to) const {
    const auto link = std::ranges::find(nodes[from].links, to, &Link::node);
    return link == nodes[from].links.end() ? -1 : link->edge;
}

LevelGraph::LevelGraph(const Blueprint& level)
    : Graph(level, level.bridgeTiles(), sharedDotsOf(level)), dotLine(nodes.size(), NoDot), answer(edges.size()) {
    for (int line = 0; line < std::ssize(level.routes); ++line) {
        const Route& route = level.routes[line];
        int node = nodeFor(*this, route, 0);
        starts.push_back(node);
        dotLine[node] = line;
        for (std::size_t i = 1; i < route.size(); ++i) {
            const int next = nodeFor(*this, route, i);
            // Tiles that follow each other in a route must be neighbours, as an edge of -1 would
            // index outside answer.
            answer[edgeBetween(node, next)] = true;
            node = next;
        }
        dotLine[node] = line;
    }
}

}  // namespace pellow::content
