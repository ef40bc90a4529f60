/*
 * Runs the groups of scenarios in turn and gathers a pass or fail line for each scenario into one
 * Result. An empty string means a pass; a returned reason, or an exception derived from
 * std::exception, becomes the text of the failure. Grouped scenarios each get new Ports, but the
 * overrides and the log are shared by the process, so RunAll holds both quiet for the whole run
 * and runGroup clears the overrides after each scenario.
 */
#include "colorrace/scenarios/ColorRaceScenarioTests.h"

#include "base/TypeName.h"
#include "colorrace/ColorRaceLog.h"
#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

// ToString prints these whatever the outcome, so that a full pass is not mistaken for full
// coverage.
constexpr std::string_view PendingOnDevice[] = {
    "Coins stay spent across a retry — the module spends them here; persistence is the host's profile write",
    "Thin category falls back to the one below — lives in the Firestore adapter's two-query draw, not the module",
    "Every screen's layout, animation and copy — a human has to look at it",
    "Killing the app during the rewarded video and relaunching — needs a real process death",
};

class QuietOpponentDiagnostics {
public:
    QuietOpponentDiagnostics() { ColorRaceLog::instance().setDetailedOpponents(false); }
    ~QuietOpponentDiagnostics() { ColorRaceLog::instance().setDetailedOpponents(before_); }

private:
    // Initialised before the constructor's body runs, so it holds the setting from before the
    // switch-off.
    bool before_ = ColorRaceLog::instance().DetailedOpponents();
};

// Failure has to be caught first, since it is a std::exception too: its message stands alone,
// while other errors get their type name in front.
std::string reasonOf(const Scenario& scenario) {
    try {
        return scenario();
    } catch (const Failure& failure) {
        return failure.what();
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", shortTypeName(typeid(error)), error.what());
    }
}

}  // namespace

std::string Result::ToString() const {
    std::string text = fmt::format("Color Race scenarios: {} passed, {} failed\n", passed, failed);
    for (const auto& line : lines) {
        text += line + "\n";
    }
    text += "\nStill to check on a device (not covered here):\n";
    for (const auto point : PendingOnDevice) {
        text += fmt::format("  - {}\n", point);
    }
    return text;
}

Result RunAll(const LayoutScenarios& layout) {
    const auto suspended = overrides().Suspend();
    const QuietOpponentDiagnostics quiet;
    Result result;
    RunStepScenarios(result);
    RunCohortScenarios(result);
    // An empty std::function tests as false. Passed on to Run, it would throw when called and
    // count as a failure instead of being left out.
    if (layout.DialogRevealSurvivesLayout) {
        Run(result, "Dialog fitting preserves reveal progress, resize and reopening",
            layout.DialogRevealSurvivesLayout);
    }
    if (layout.SafeAreaInsetIsMeasuredInPixels) {
        Run(result, "Safe-area inset is measured in pixels, not world units", layout.SafeAreaInsetIsMeasuredInPixels);
    }
    RunRestartScenarios(result);
    RunPacingScenarios(result);
    RunIndependentScenarios(result);
    RunRecordingScenarios(result);
    RunRetryScenarios(result);
    RunUncappedScenarios(result);
    return result;
}

void Run(Result& result, std::string_view name, const Scenario& scenario) {
    if (const std::string reason = reasonOf(scenario); reason.empty()) {
        ++result.passed;
        result.lines.push_back(fmt::format("  PASS  {}", name));
    } else {
        ++result.failed;
        result.lines.push_back(fmt::format("  FAIL  {}\n          {}", name, reason));
    }
}

void runGroup(Result& result, std::initializer_list<NamedScenario> group) {
    for (const NamedScenario& scenario : group) {
        // A grouped scenario fails by throwing, so reaching the return is a pass. Run catches the
        // exception, which lets the clearing below happen after a failure too.
        Run(result, scenario.name, [&] {
            scenario.play(Ports{});
            return std::string();
        });
        // No scenario inherits the pins of the one before.
        overrides().ClearAll();
    }
}

}  // namespace pellow::ColorRaceScenarioTests
