#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Instance.h"
#include "colorrace/ColorRaceState.h"

namespace pellow {

enum class CohortMode { Off, AllFast, AllMiddle, AllSlow, Mixed, SimulatedOnly, RecordedOnly };

std::string_view nameOf(CohortMode mode);

/// Lets a tester force the shape of a cohort and pin the board. Nothing of it is stored.
class ColorRaceDebugOverrides : public Instance<ColorRaceDebugOverrides> {
public:
    /// Keeps every override off while it lives, then puts back what was set before.
    class SavedOverrides {
    public:
        explicit SavedOverrides(ColorRaceDebugOverrides& overrides);
        SavedOverrides(const SavedOverrides&) = delete;
        SavedOverrides& operator=(const SavedOverrides&) = delete;
        ~SavedOverrides();

    private:
        ColorRaceDebugOverrides& overrides_;
        CohortMode cohort_;
        std::vector<int> steps_;
        std::vector<std::int64_t> times_;
    };

    CohortMode Cohort = CohortMode::Off;

    bool Active() const { return Cohort != CohortMode::Off || HasPins(); }
    bool HasPins() const { return !pinnedSteps_.empty(); }
    bool ForceSimulated() const { return Cohort == CohortMode::SimulatedOnly; }
    bool ForceRecorded() const { return Cohort == CohortMode::RecordedOnly; }
    /// How many of `count` opponents are to be fast, middle and slow.
    std::vector<int> SpreadFor(const std::vector<int>& configured, int count) const;

    /// By opponent slot. Negative steps leave that slot alone; `playMs` may be empty.
    void Pin(std::vector<int> steps, std::vector<std::int64_t> playMs);
    void ClearPins() { Pin({}, {}); }
    void ClearAll();
    RacerView ApplyPin(int index, RacerView view) const;

    [[nodiscard]] SavedOverrides Suspend() { return SavedOverrides(*this); }
    std::string Describe() const;

private:
    std::vector<int> pinnedSteps_;
    std::vector<std::int64_t> pinnedPlayMs_;
};

}  // namespace pellow
