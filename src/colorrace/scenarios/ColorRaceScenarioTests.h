#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A suite that ships with the game, so that a developer can check the event's rules on any build. It plays in a world
/// of its own and never touches the player's event, coins or stored state.
namespace pellow::ColorRaceScenarioTests {

/// Answers why it failed, or nothing when it passed. It may fail by throwing too.
using Scenario = std::function<std::string()>;

/// The two scenarios that need the screens, which this layer knows nothing of. One that is not given is not run.
struct LayoutScenarios {
    Scenario DialogRevealSurvivesLayout;
    Scenario SafeAreaInsetIsMeasuredInPixels;
};

struct Result {
    int passed = 0;
    int failed = 0;
    /// One for each scenario, in the order they ran.
    std::vector<std::string> lines;

    bool AllPassed() const { return failed == 0; }
    std::string ToString() const;
};

/// The developer's overrides and detailed diagnostics are off while it runs, and back afterwards.
Result RunAll(const LayoutScenarios& layout = {});
void Run(Result& result, std::string_view name, const Scenario& scenario);

}  // namespace pellow::ColorRaceScenarioTests
