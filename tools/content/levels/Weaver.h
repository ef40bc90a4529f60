#pragma once

#include <optional>
#include <vector>

#include "base/Random.h"
#include "content/levels/Blueprint.h"
#include "content/levels/Graph.h"

namespace pellow::content {

/// What a woven board should be like. The weights say how much each trait is worth against the others.
struct Taste {
    int lineCount = 5;
    /// For each step by which a line is longer than the direct way between its dots.
    double detour = 0.2;
    /// For each bend.
    double bend = 0.2;
    /// Against each dot on the rim, where a line's way is usually plain to see.
    double rimDot = 0.2;
    /// Against one line growing much longer than the rest.
    double evenness = 0.5;
};

/// Covers a board with lines that never run alongside themselves, by simulated annealing: again and again one line's
/// end takes over a piece of its neighbour, and changes that suit the taste are the likeliest to stay.
class Weaver {
public:
    Weaver(Graph graph, const Taste& taste, Random& random);

    /// Anneals the whole board.
    void weave();
    /// Anneals the lines that end near these tiles and leaves the rest of the board much as it is.
    void reweave(const std::vector<int>& tiles);
    /// The board as it stands, unless that breaks a design rule.
    std::optional<Blueprint> blueprint() const;

private:
    struct Strand {
        std::vector<int> nodes;
        double cost = 0;
    };

    void anneal(const std::vector<int>& focus, double fromTemperature);
    /// Fills the two drafts with a change at this node; returns the index of the second strand it replaces, if any.
    std::optional<int> draftChange(int node);
    void considerDrafts(int first, std::optional<int> second, double temperature);
    void store(int index, Strand& strand);
    bool touchesItself(const std::vector<int>& nodes);
    double ruleCost(const std::vector<int>& nodes) const;
    double tasteCost(const std::vector<int>& nodes) const;

    Graph graph_;
    Taste taste_;
    Random& random_;
    /// As many as there are nodes; the ones not in use are empty and listed in `spare_`.
    std::vector<Strand> strands_;
    std::vector<int> spare_;
    std::vector<int> strandOf_;
    Strand drafts_[2];
    /// Scratch for touchesItself: when each node was last visited, on a count that never goes back.
    std::vector<long> visitedAt_;
    long visits_ = 0;
};

}  // namespace pellow::content
