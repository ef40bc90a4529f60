/*
 * Holds a forced cohort mode and pinned standings in one shared instance. SpreadFor replaces the
 * configured mix of opponents, while ApplyPin edits a finished board row by slot. SavedOverrides
 * copies both settings, clears them, and writes the copies back when destroyed, so changes made in
 * between are lost.
 */
#include "colorrace/dev/ColorRaceDebugOverrides.h"

#include <array>

#include "base/Strings.h"

namespace pellow {

std::string_view nameOf(CohortMode mode) {
    static constexpr std::array Names = {"Off",   "AllFast",       "AllMiddle",   "AllSlow",
                                         "Mixed", "SimulatedOnly", "RecordedOnly"};
    // The names stand in enumerator order, so a new mode needs its name at the same position; `at`
    // throws for a value past the end.
    return Names.at(static_cast<std::size_t>(mode));
}

ColorRaceDebugOverrides::SavedOverrides::SavedOverrides(ColorRaceDebugOverrides& overrides)
    : overrides_(overrides),
      cohort_(overrides.Cohort),
      steps_(overrides.pinnedSteps_),
      times_(overrides.pinnedPlayMs_) {
    overrides.ClearAll();
}

ColorRaceDebugOverrides::SavedOverrides::~SavedOverrides() {
    overrides_.Cohort = cohort_;
    overrides_.Pin(std::move(steps_), std::move(times_));
}

std::vector<int> ColorRaceDebugOverrides::SpreadFor(const std::vector<int>& configured, int count) const {
    switch (Cohort) {
        case CohortMode::AllFast:
            return {count, 0, 0};
        case CohortMode::AllMiddle:
            return {0, count, 0};
        case CohortMode::AllSlow:
            return {0, 0, count};
        default:
            // Off, Mixed and the two source modes leave the configured spread alone.
            return configured;
    }
}

void ColorRaceDebugOverrides::Pin(std::vector<int> steps, std::vector<std::int64_t> playMs) {
    pinnedSteps_ = std::move(steps);
    pinnedPlayMs_ = std::move(playMs);
}

void ColorRaceDebugOverrides::ClearAll() {
    Cohort = CohortMode::Off;
    ClearPins();
}

RacerView ColorRaceDebugOverrides::ApplyPin(int index, RacerView view) const {
    // With steps pinned as {4, -1} and times as {9000}, slot 0 shows 4 steps and 9000 ms, while
    // slot 1 keeps its own values.
    if (index >= 0 && index < std::ssize(pinnedSteps_) && pinnedSteps_[index] >= 0) {
        view.steps = pinnedSteps_[index];
        if (index < std::ssize(pinnedPlayMs_)) {
            view.cumulativePlayMs = pinnedPlayMs_[index];
        }
    }
    return view;
}

std::string ColorRaceDebugOverrides::Describe() const {
    std::vector<std::string> active;
    if (Cohort != CohortMode::Off) {
        active.emplace_back(nameOf(Cohort));
    }
    if (HasPins()) {
        active.emplace_back("pinned standings");
    }
    return active.empty() ? "none" : join(active, " + ");
}

}  // namespace pellow
