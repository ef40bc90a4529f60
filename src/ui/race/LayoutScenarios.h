#pragma once

#include "colorrace/scenarios/ColorRaceScenarioTests.h"

namespace pellow {

/// The scenarios about the fitters, to be passed to `ColorRaceScenarioTests::RunAll`. They need a running engine.
ColorRaceScenarioTests::LayoutScenarios colorRaceLayoutScenarios();

}  // namespace pellow
