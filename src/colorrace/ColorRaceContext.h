#pragma once

#include <functional>
#include <memory>
#include <string>

#include "colorrace/ColorRaceConfig.h"
#include "colorrace/ColorRacePorts.h"

namespace pellow {

class IOpponentProvider;

/// The ports and the configuration of one service. Its maker shares them with the service and may go on changing them.
struct ColorRaceContext {
    std::shared_ptr<IColorRaceClock> Clock;
    std::shared_ptr<IColorRaceStorage> Storage;
    std::shared_ptr<IColorRaceRewardSink> Rewards;
    std::shared_ptr<IColorRaceProfile> Profile;
    /// Optional.
    std::shared_ptr<IColorRaceAnalytics> Analytics;
    std::shared_ptr<IColorRaceLevelData> LevelData;
    /// Optional.
    std::shared_ptr<IColorRacePaceHistory> PaceHistory;
    std::shared_ptr<ColorRaceConfig> Config;
    /// Optional: without it everybody has access.
    std::function<bool()> EventAccess;
    /// Optional: without it the service picks a provider.
    std::shared_ptr<IOpponentProvider> Opponents;
    /// Optional.
    std::shared_ptr<IColorRaceRecordingSink> Recordings;
    /// Optional: without it every opponent is simulated.
    std::shared_ptr<IColorRaceOpponentPackSource> OpponentPacks;

    /// Names the first required part that is missing.
    bool Validate(std::string& error) const;
};

/// When one event runs.
struct ColorRaceEventWindow {
    std::string eventId;
    DateTime startUtc;
    DateTime endUtc;

    static ColorRaceEventWindow None() { return {}; }
    bool IsValid() const { return !eventId.empty() && endUtc > startUtc; }
};

}  // namespace pellow
