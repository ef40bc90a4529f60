#pragma once

#include <string>
#include <string_view>

namespace pellow {

class Design;
class MultiDotGroups;

/// A design as the two texts that every level is made of, or the reason why it cannot be one yet.
struct DesignExport {
    /// Both are empty when the design was refused.
    std::string levelDetail;
    std::string levelSolution;
    /// Empty also for a design that merely does not fill its grid.
    std::string error;
    /// No further tap can put the groups right.
    bool hasBadGroups = false;

    explicit operator bool() const { return !levelDetail.empty(); }
};

/// The solution is written as it was drawn, also where a merge takes the dot from the end of a line.
DesignExport exportDesign(const Design& design, const MultiDotGroups& groups);

/// The reverse. A level text that is empty or unreadable gives a design without cells, and such a solution text one
/// without lines.
Design importDesign(std::string_view levelDetail, std::string_view levelSolution);

}  // namespace pellow
