#pragma once

#include <string>
#include <vector>

#include "puzzle/Level.h"

namespace pellow {

/// One tapped dot, by its cell.
using MultiDotSelection = GridPosition;

/// Dots that shall become one.
struct MultiDotGroup {
    int maxLines = 0;
    /// In the order of the taps.
    std::vector<MultiDotSelection> selectedDots;
};

/// Collects the end dots of a design that are to be merged into dots of two or three colours. The design itself is
/// never changed: each export merges a copy of its dots.
class MultiDotGroups {
public:
    /// Taps select dots instead of drawing.
    bool isMultiDotSelection() const { return mutliColorDotCount_ > 0; }
    bool hasIncompleteGroup() const { return !currentMultiDotSelection_.empty(); }
    const std::vector<MultiDotGroup>& pendingMultiDotGroups() const { return pendingMultiDotGroups_; }
    /// Why the last tap was refused; empty when it was not.
    const std::string& lastSelectionValidationError() const { return lastSelectionValidationError_; }

    /// Takes 2 or 3, the number of colours, and ignores any other.
    void beginMultiDotSelection(int mode);
    void stopMultiDotSelection(bool clearPendingGroups);
    void resetMultiDotState(bool clearPendingGroups);
    /// Forgets every tap and leaves the mode as it is.
    void dropGroups();

    /// True when the dot on this cell was taken.
    bool markDot(const std::vector<Dot>& activeDots, MultiDotSelection cell);
    /// Whether enough dots are left to complete the group that has been begun.
    bool canCompleteGroup(const std::vector<Dot>& activeDots) const;
    /// The dots, with each selected one in the colours of its group while the mode is on. A colour that is yet to be
    /// chosen is grey.
    std::vector<Dot> withPreviews(std::vector<Dot> activeDots) const;

    /// What is wrong with the groups; empty when they can be merged.
    std::string validatePendingMultiDotGroups(const std::vector<Dot>& activeDots) const;
    /// Replaces each group by one dot, on the cell of its first member and at the end of the list. Answers what is
    /// wrong, and has then changed nothing.
    std::string applyPendingMultiDotMerges(std::vector<Dot>& activeDots) const;

private:
    void leaveMode(bool clearPendingGroups);
    bool isQueued(MultiDotSelection cell) const;
    std::string refusal(const Dot* dot) const;

    int mutliColorDotCount_ = 0;
    std::vector<MultiDotSelection> currentMultiDotSelection_;
    std::vector<MultiDotGroup> pendingMultiDotGroups_;
    std::string lastSelectionValidationError_;
};

}  // namespace pellow
