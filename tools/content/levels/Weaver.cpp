/*
 * Covers a board with lines by simulated annealing. At the start each node is a strand of its own;
 * anneal() then picks nodes at random, draftChange() writes a split or a takeover into the two
 * drafts, and considerDrafts() weighs them against the strands they would replace and has store()
 * swap them in or drops them. Each node stays in exactly one strand, and strandOf_ must agree with
 * strands_ after each change. A later reweave() goes on from the strands as they stand.
 */
#include "content/levels/Weaver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pellow::content {
namespace {

constexpr int StepsPerNode = 1500;
constexpr double WeaveTemperature = 1.6;
constexpr double ReweaveTemperature = 1.0;
constexpr double FinalTemperature = 0.25;
constexpr double SplitChance = 0.03;

// A broken rule costs much, but is allowed on the way: a line can only get over a bridge by ending on it first.
constexpr double BrokenRuleCost = 4;
constexpr double LineCountCost = 3;
constexpr double StraightLineCost = 1.5;
constexpr double ShortestLineCost = 0.8;
/// A dot beside a bridge gives the crossing away.
constexpr double DotAtBridgeCost = 0.9;

}  // namespace

// The costs are filled in at once because considerDrafts() subtracts the stored cost of what it
// replaces. The random source is held by reference and must outlive the weaver.
Weaver::Weaver(Graph graph, const Taste& taste, Random& random)
    : graph_(std::move(graph)), taste_(taste), random_(random), visitedAt_(graph_.nodes.size(), -1) {
    for (int node = 0; node < std::ssize(graph_.nodes); ++node) {
        strands_.push_back({{node}, ruleCost({node}) + tasteCost({node})});
        strandOf_.push_back(node);
    }
}

void Weaver::weave() {
    std::vector<int> everywhere(graph_.nodes.size());
    std::iota(everywhere.begin(), everywhere.end(), 0);
    anneal(everywhere, WeaveTemperature);
}

// The focus is the nodes on these tiles or one step away; if there are none, nothing changes.
// Strands can still change farther off, because a takeover carries everything up to the neighbour
// strand's end.
void Weaver::reweave(const std::vector<int>& tiles) {
    const Grid& grid = graph_.grid;
    std::vector<int> focus;
    for (int node = 0; node < std::ssize(graph_.nodes); ++node) {
        if (std::ranges::any_of(tiles, [&](int tile) { return distance(grid, tile, graph_.nodes[node].tile) <= 1; })) {
            focus.push_back(node);
        }
    }
    anneal(focus, ReweaveTemperature);
}

std::optional<Blueprint> Weaver::blueprint() const {
    Blueprint level{graph_.grid};
    for (const Strand& strand : strands_) {
        if (strand.nodes.empty()) {
            continue;
        }
        if (ruleCost(strand.nodes) > 0) {
            return std::nullopt;
        }
        Route& route = level.routes.emplace_back();
        for (const int node : strand.nodes) {
            route.push_back(graph_.nodes[node].tile);
        }
        // Past the rule check a strand has at most one shared dot, and that at an end. Turning the
        // route puts it last, where toLevel() lets routes with the same last tile share a dot.
        if (graph_.nodes[strand.nodes.front()].kind == Graph::Kind::SharedDot) {
            std::ranges::reverse(route);
        }
    }
    return level.flaw().empty() ? std::optional(level) : std::nullopt;
}

void Weaver::anneal(const std::vector<int>& focus, double fromTemperature) {
    const int focusSize = static_cast<int>(focus.size());
    const int steps = StepsPerNode * focusSize;
    for (int step = 0; step < steps; ++step) {
        const int node = focus[random_.range(0, focusSize)];
        drafts_[0].nodes.clear();
        drafts_[1].nodes.clear();
        const std::optional<int> second = draftChange(node);
        if (!drafts_[0].nodes.empty()) {
            considerDrafts(strandOf_[node], second, std::lerp(fromTemperature, FinalTemperature, 1.0 * step / steps));
        }
    }
}

// For an end node C of A B C and its neighbour E in D E F, the drafts become A B C E F and D or,
// with the other strand reversed first, A B C E D and F. If the neighbour comes first, the second
// draft stays empty and the strands merge.
std::optional<int> Weaver::draftChange(int node) {
    const std::vector<int>& own = strands_[strandOf_[node]].nodes;
    std::vector<int>& grown = drafts_[0].nodes;
    std::vector<int>& rest = drafts_[1].nodes;
    if (node != own.front() && node != own.back()) {
        if (random_.chance(SplitChance)) {
            const auto cut = std::ranges::find(own, node);
            grown.assign(own.begin(), cut);
            rest.assign(cut, own.end());
        }
        return std::nullopt;
    }

    const std::vector<Graph::Link>& links = graph_.nodes[node].links;
    const int neighbour = links[random_.range(0, static_cast<int>(links.size()))].node;
    if (strandOf_[neighbour] == strandOf_[node]) {
        return std::nullopt;
    }
    grown = own;
    if (grown.back() != node) {
        std::ranges::reverse(grown);
    }
    rest = strands_[strandOf_[neighbour]].nodes;
    if (random_.chance(0.5)) {
        std::ranges::reverse(rest);
    }
    const auto cut = std::ranges::find(rest, neighbour);
    grown.insert(grown.end(), cut, rest.end());
    rest.erase(cut, rest.end());
    // An empty first draft cancels the change in anneal(). The second needs no check, being a
    // piece of a strand that already passed.
    if (touchesItself(grown)) {
        grown.clear();
    }
    return strandOf_[neighbour];
}

void Weaver::considerDrafts(int first, std::optional<int> second, double temperature) {
    const int excess = static_cast<int>(strands_.size() - spare_.size()) - taste_.lineCount;
    // A split adds a line and a merge removes one. With 5 lines wanted and 7 in use, a merge
    // brings the excess from 2 to 1 and lowers the cost by 3; with 4 in use it raises it by 3.
    const int added = !second ? 1 : (drafts_[1].nodes.empty() ? -1 : 0);
    double rise = LineCountCost * (std::abs(excess + added) - std::abs(excess));
    for (Strand& draft : drafts_) {
        draft.cost = draft.nodes.empty() ? 0 : ruleCost(draft.nodes) + tasteCost(draft.nodes);
        rise += draft.cost;
    }
    rise -= strands_[first].cost + (second ? strands_[*second].cost : 0);
    // Improvements always pass. A rise of 1.5 passes with a chance of about 0.39 at temperature
    // 1.6, but only about 0.0025 at 0.25.
    if (rise > 0 && !random_.chance(std::exp(-rise / temperature))) {
        return;
    }
    if (!second) {
        // A spare index must exist here: a split needs an inner node, so some strand holds at
        // least three nodes, and there are as many strands as nodes.
        second = spare_.back();
        spare_.pop_back();
    }
    store(first, drafts_[0]);
    store(*second, drafts_[1]);
}

void Weaver::store(int index, Strand& strand) {
    std::swap(strands_[index], strand);
    for (const int node : strands_[index].nodes) {
        strandOf_[node] = index;
    }
    if (strands_[index].nodes.empty()) {
        spare_.push_back(index);
    }
}

// A node may be linked to the one just before it but to no earlier one of the same pass. Stamps
// below `began` are from earlier passes, so nothing has to be reset between calls.
bool Weaver::touchesItself(const std::vector<int>& nodes) {
    const long began = visits_;
    for (const int node : nodes) {
        for (const Graph::Link link : graph_.nodes[node].links) {
            if (visitedAt_[link.node] >= began && visitedAt_[link.node] != visits_ - 1) {
                return true;
            }
        }
        visitedAt_[node] = visits_++;
    }
    return false;
}

double Weaver::ruleCost(const std::vector<int>& nodes) const {
    const Graph::Node& front = graph_.nodes[nodes.front()];
    const Graph::Node& back = graph_.nodes[nodes.back()];
    int across = 0;
    int along = 0;
    int sharedDots = 0;
    for (const int node : nodes) {
        const Graph::Kind kind = graph_.nodes[node].kind;
        across += kind == Graph::Kind::Across;
        along += kind == Graph::Kind::Along;
        sharedDots += kind == Graph::Kind::SharedDot;
    }
    const bool endsOnSharedDot = front.kind == Graph::Kind::SharedDot || back.kind == Graph::Kind::SharedDot;
    const int missingCells = std::max(0, Blueprint::MinLineLength - static_cast<int>(nodes.size()));
    // One shared dot is free if it is at an end. With one at both ends, one is left over and costs
    // 2 * 4 = 8.
    const int strayDots = sharedDots - endsOnSharedDot;
    return BrokenRuleCost *
           (missingCells + front.isPassage() + back.isPassage() + std::min(across, along) + 2 * strayDots);
}

double Weaver::tasteCost(const std::vector<int>& nodes) const {
    const Grid& grid = graph_.grid;
    const auto tileAt = [&](int index) { return graph_.nodes[nodes[index]].tile; };
    // With a height of 7, rows 0 and 6 give a remainder of 0. Both sides of the grid must be at
    // least 2, or this divides by zero.
    const auto onRim = [&](int tile) {
        return grid.row(tile) % (grid.height - 1) == 0 || grid.col(tile) % (grid.width - 1) == 0;
    };
    const int last = static_cast<int>(nodes.size()) - 1;
    int bends = 0;
    for (int i = 1; i < last; ++i) {
        bends += tileAt(i) - tileAt(i - 1) != tileAt(i + 1) - tileAt(i);
    }
    const int detour = last - distance(grid, tileAt(0), tileAt(last));
    const int dotsAtBridges =
        last < 2 ? 0 : graph_.nodes[nodes[1]].isPassage() + graph_.nodes[nodes[last - 1]].isPassage();
    // A line with its equal share of the nodes has the value 1. Squaring punishes unevenness: on
    // 50 nodes with 5 lines wanted, two lines of 10 add up to 2, but one of 20 gives 4.
    const double relativeLength = 1.0 * (last + 1) * taste_.lineCount / static_cast<double>(graph_.nodes.size());

    return StraightLineCost * (bends == 0) + ShortestLineCost * (last < Blueprint::MinLineLength) +
           DotAtBridgeCost * dotsAtBridges + taste_.rimDot * (onRim(tileAt(0)) + onRim(tileAt(last))) +
           taste_.evenness * relativeLength * relativeLength - taste_.detour * detour - taste_.bend * bends;
}

}  // namespace pellow::content
