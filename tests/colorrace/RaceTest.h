#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "colorrace/ColorRaceCore.h"
#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

/// The event's core with developer access, and what it writes to either log.
class RaceTest : public testing::Test, public Owner {
protected:
    RaceTest() {
        log.setEcho(false);
        log.onMessage.connect(*this, [this](LogLevel, const std::string& line) { logged.push_back(line); });
        core.log.Sink = {*this, [this](const std::string& line) { diagnostics.push_back(line); }};
        core.log.DiagnosticsAllowed = [] { return true; };
        core.devControls.AccessAllowed = [] { return true; };
    }

    /// Racing to 7 steps under the model that players get.
    Rig uncappedRig() const {
        const auto config = ports.BuildConfig(7, 15, 30);
        config->uncappedOpponents = true;
        return joinedRig(ports, config);
    }

    VirtualClock deviceClock{DateTime(2026, 1, 1, 12)};
    GameRandom random{1};
    Log log;
    ColorRaceCore core;
    Ports ports;
    std::vector<std::string> logged;
    std::vector<std::string> diagnostics;
};

}  // namespace pellow::ColorRaceScenarioTests
