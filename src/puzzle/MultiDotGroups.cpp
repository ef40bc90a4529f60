/*
 * Gathers tapped dots into groups of two or three and merges each group into one dot with several
 * lines. markDot fills the current selection and moves it to the pending groups once it is full.
 * Previews recolour a copy of the dots, and applying first validates all pending groups, then
 * merges them one after another in a copy. The groups store cells, not pointers, so each call
 * looks its dots up again in the list it is given.
 */
#include "puzzle/MultiDotGroups.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"

namespace pellow {
namespace {

constexpr int PlaceholderColor = 0;

bool isMode(int count) {
    return count == 2 || count == 3;
}

// Gives the first match or nullptr. The pointer goes into the caller's list, so it holds only
// until that list is changed.
template <class Dots, class Key>
auto* findDot(Dots& dots, Key Dot::*field, Key key) {
    const auto found = std::ranges::find(dots, key, field);
    return found == dots.end() ? nullptr : &*found;
}

template <class T>
bool holds(const std::vector<T>& items, const T& item) {
    return std::ranges::find(items, item) != items.end();
}

int primaryColor(const Dot* dot) {
    const auto colors = dot ? getColorsList(dot->color) : std::vector<int>{};
    return colors.empty() ? PlaceholderColor : colors.front();
}

// Gives all chosen dots of the group the same colour text, with one code for each line. In a group
// of 3 with one dot chosen, that is the dot's own colour followed by two placeholders.
void preview(std::vector<Dot>& dots, const MultiDotGroup& group) {
    std::string color;
    for (int i = 0; i < group.maxLines; ++i) {
        const bool isChosen = i < std::ssize(group.selectedDots);
        // The whole text is built before a dot is recoloured, because the dots' own colours are
        // its source.
        color += colorCode(primaryColor(isChosen ? findDot(dots, &Dot::position, group.selectedDots[i]) : nullptr));
    }
    for (const MultiDotSelection cell : group.selectedDots) {
        if (Dot* dot = findDot(dots, &Dot::position, cell)) {
            dot->color = color;
        }
    }
}

/// Adds the group's dots to `selected`, or says why not.
std::string collectMembers(const MultiDotGroup& group, const std::vector<Dot>& dots,
                           std::vector<const Dot*>& selected) {
    if (!isMode(group.maxLines)) {
        return "Invalid multi-color group configuration.";
    }
    if (std::ssize(group.selectedDots) != group.maxLines) {
        return "A multi-color group is incomplete.";
    }
    std::vector<const Dot*> members;
    for (const MultiDotSelection cell : group.selectedDots) {
        const Dot* dot = findDot(dots, &Dot::position, cell);
        if (!dot) {
            return "A queued multi-color dot is no longer active.";
        }
        if (dot->isMultiLine()) {
            return "Queued multi-color groups cannot include already merged dots.";
        }
        if (dot->validLineIds.empty()) {
            return "A selected dot is missing line linkage.";
        }
        // Must come before the test against `selected`, which already holds this group's earlier
        // members. The other way round, a dot repeated within one group would be reported as
        // shared between groups.
        if (holds(members, dot)) {
            return "A multi-color group has duplicate dots.";
        }
        if (holds(selected, dot)) {
            return "The same dot cannot be used in multiple multi-color groups.";
        }
        members.push_back(dot);
        selected.push_back(dot);
    }
    return {};
}

// Needs groups that passed validation, as the members are dereferenced unchecked. If dots 1 and 3
// are linked to 2 and 4, merging 1 and 3 gives a dot with id 1 and the links 2 and 4, and both
// partners then point to 1.
bool merge(std::vector<Dot>& dots, const MultiDotGroup& group) {
    const Dot& first = *findDot(dots, &Dot::position, group.selectedDots.front());
    Dot merged{.id = first.id, .position = first.position, .maxNoOfLines = group.maxLines};
    for (const MultiDotSelection cell : group.selectedDots) {
        const Dot& member = *findDot(dots, &Dot::position, cell);
        Dot* partner = findDot(dots, &Dot::id, member.validLineIds.front());
        if (!partner || partner->validLineIds.empty()) {
            // Some partners may have been relinked by now, so the caller has to discard the list.
            return false;
        }
        merged.color += member.color;
        merged.validLineIds.push_back(partner->id);
        partner->validLineIds.front() = merged.id;
    }
    // The merged dot sits on the first member's cell, so it may join the list only after the
    // members are erased by position. Until then the list keeps its size, which keeps `first` and
    // `partner` valid.
    std::erase_if(dots, [&](const Dot& dot) { return holds(group.selectedDots, dot.position); });
    dots.push_back(std::move(merged));
    return true;
}

}  // namespace

void MultiDotGroups::beginMultiDotSelection(int mode) {
    if (isMode(mode)) {
        // Drops a half-chosen group but keeps the finished ones. Each of those carries its own
        // size, so groups of 2 and of 3 can wait side by side.
        leaveMode(false);
        mutliColorDotCount_ = mode;
        logInfo("Multi-dot selection mode enabled for {} colors. Please select dots to merge.", mode);
    }
}

void MultiDotGroups::stopMultiDotSelection(bool clearPendingGroups) {
    leaveMode(clearPendingGroups);
    logInfo("stopMultiDotSelection : Multi-dot selection mode disabled.");
}

void MultiDotGroups::resetMultiDotState(bool clearPendingGroups) {
    leaveMode(clearPendingGroups);
    logInfo("ResetMultiDotState : Multi-dot selection mode disabled.");
}

// Clearing the current selection together with the mode means that a group never stays half-chosen
// while the mode is off.
void MultiDotGroups::leaveMode(bool clearPendingGroups) {
    mutliColorDotCount_ = 0;
    currentMultiDotSelection_.clear();
    lastSelectionValidationError_.clear();
    if (clearPendingGroups) {
        pendingMultiDotGroups_.clear();
    }
}

void MultiDotGroups::dropGroups() {
    currentMultiDotSelection_.clear();
    pendingMultiDotGroups_.clear();
}

bool MultiDotGroups::isQueued(MultiDotSelection cell) const {
    const auto holdsCell = [&](const MultiDotGroup& group) { return holds(group.selectedDots, cell); };
    return holds(currentMultiDotSelection_, cell) || std::ranges::any_of(pendingMultiDotGroups_, holdsCell);
}

// An empty text means that the dot may be taken. markDot and canCompleteGroup both ask here, so
// they agree on which dots are free. The null test has to precede the tests that read the dot.
std::string MultiDotGroups::refusal(const Dot* dot) const {
    if (!isMultiDotSelection()) {
        return "Please choose 2-color or 3-color mode before selecting dots.";
    }
    if (!dot) {
        return "Only active endpoint dots can be selected for multi-color merge.";
    }
    if (dot->isMultiLine()) {
        return "This dot is already multi-color and cannot be selected again.";
    }
    return isQueued(dot->position) ? "This dot is already queued in a multi-color group." : "";
}

bool MultiDotGroups::markDot(const std::vector<Dot>& activeDots, MultiDotSelection cell) {
    // Written on each tap, so an accepted one also clears the message of the tap before.
    lastSelectionValidationError_ = refusal(findDot(activeDots, &Dot::position, cell));
    if (!lastSelectionValidationError_.empty()) {
        logWarning("{}", lastSelectionValidationError_);
        return false;
    }
    currentMultiDotSelection_.push_back(cell);
    if (std::ssize(currentMultiDotSelection_) == mutliColorDotCount_) {
        // The exchange leaves the selection empty, so the next tap begins a new group. In 2-color
        // mode, four accepted taps give two groups.
        pendingMultiDotGroups_.push_back({mutliColorDotCount_, std::exchange(currentMultiDotSelection_, {})});
    }
    return true;
}

bool MultiDotGroups::canCompleteGroup(const std::vector<Dot>& activeDots) const {
    // Dots already tapped are refused as queued, so they count once, through the selection's size.
    // With 3 colours, one dot tapped and one free, 1 + 1 is less than 3 and the answer is false.
    const auto free = std::ranges::count_if(activeDots, [this](const Dot& dot) { return refusal(&dot).empty(); });
    return std::ssize(currentMultiDotSelection_) + free >= mutliColorDotCount_;
}

std::vector<Dot> MultiDotGroups::withPreviews(std::vector<Dot> activeDots) const {
    if (isMultiDotSelection()) {
        for (const MultiDotGroup& group : pendingMultiDotGroups_) {
            preview(activeDots, group);
        }
        // The unfinished group is shown with the mode's size, so its open places appear as
        // placeholders. With nothing tapped, no dot is recoloured.
        preview(activeDots, {mutliColorDotCount_, currentMultiDotSelection_});
    }
    return activeDots;
}

std::string MultiDotGroups::validatePendingMultiDotGroups(const std::vector<Dot>& activeDots) const {
    std::vector<const Dot*> selected;
    for (const MultiDotGroup& group : pendingMultiDotGroups_) {
        if (std::string error = collectMembers(group, activeDots, selected); !error.empty()) {
            return error;
        }
    }
    // A second pass, because a dot's partner may belong to a later group and `selected` is
    // complete only now. It compares across all groups: two ends of one line are refused even in
    // different groups, so merging one group cannot remove a partner that another needs.
    for (const Dot* dot : selected) {
        const Dot* partner = findDot(activeDots, &Dot::id, dot->validLineIds.front());
        if (holds(selected, partner)) {
            return "Multi-color groups cannot include opposite endpoints of the same line.";
        }
        if (!partner || partner->isMultiLine()) {
            return "A selected dot is linked to an invalid pairing dot.";
        }
    }
    return {};
}

std::string MultiDotGroups::applyPendingMultiDotMerges(std::vector<Dot>& activeDots) const {
    if (std::string error = validatePendingMultiDotGroups(activeDots); !error.empty()) {
        return error;
    }
    // The merges work on a copy that replaces the caller's list only when all have succeeded. The
    // pending groups stay queued either way.
    std::vector<Dot> dots = activeDots;
    for (const MultiDotGroup& group : pendingMultiDotGroups_) {
        if (!merge(dots, group)) {
            return "Failed to resolve linked dots while applying multi-color merge.";
        }
    }
    activeDots = std::move(dots);
    return {};
}

}  // namespace pellow
