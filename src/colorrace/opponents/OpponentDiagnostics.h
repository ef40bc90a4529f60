#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "colorrace/opponents/OpponentSimulator.h"

namespace pellow {

/// Tells a tester what the opponents are doing and why. It remembers what it has written, so as not to repeat itself.
class OpponentDiagnostics {
public:
    /// The race at one moment.
    struct Moment {
        const ColorRaceState& state;
        const ColorRaceConfig& config;
        ColorRaceProgressContext context;
        DateTime now;
        bool windowClosed = false;
    };

    /// Every opponent, with the time of each of its steps.
    static std::string describeSchedule(const Moment& race);
    /// Writes the opponents that have moved, or all of them when forced and every ten seconds.
    void logProgress(const Moment& race, std::string_view reason, bool force);
    /// Writes the board unless it is the one written last.
    void logBoard(const Moment& race, const std::vector<RacerView>& rows, float pollSeconds);

private:
    std::vector<int> loggedOpponentSteps_;
    std::int64_t lastOpponentLogMs_ = -1;
    std::optional<std::string> lastRenderedBoard_;
};

}  // namespace pellow
