#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "colorrace/ColorRaceConfig.h"
#include "colorrace/ColorRaceState.h"

/// When the steps of an uncapped opponent show: its solving times, with pauses between them as a person takes.
namespace pellow::UncappedOpponentSchedule {

/// Fills `revealDueMs` and `extraDelayBudgetMs` from the frozen steps. The pauses add up to the budget exactly.
void Build(OpponentRef& opponent, const UncappedRoleTuning& tuning, int league);
std::string_view RoleName(int role);
/// The time that a step takes in a schedule, without the pause before it.
std::int64_t solveMs(float stepSeconds);
/// When the opponents have taken every paid place; nothing when too few of them can reach the target.
std::optional<std::int64_t> lossDueMs(const std::vector<OpponentRef>& opponents, int targetSteps);

}  // namespace pellow::UncappedOpponentSchedule
