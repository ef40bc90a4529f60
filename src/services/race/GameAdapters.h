#pragma once

// The small ports of the ColorRace core, answered from the game's own state at the moment they are asked.

#include <optional>

#include "colorrace/ColorRaceConfig.h"
#include "colorrace/ColorRacePorts.h"

namespace pellow {

class VemmosColorRaceStorage final : public IColorRaceStorage {
public:
    static constexpr auto Key = "ColorRace_State";

    std::string Load() override;
    void Save(const std::string& json) override;
    void Clear() override;
};

class VemmosColorRaceRewardSink final : public IColorRaceRewardSink {
public:
    int Coins() const override;
    /// Answers false when there is no profile yet or the saved game refuses the coins, which leaves it as it was.
    bool GrantCoins(int amount, const std::string& reason) override;
    bool TrySpendCoins(int amount, const std::string& reason) override;
    void OpenStore() override;
};

class VemmosColorRaceProfile final : public IColorRaceProfile {
public:
    std::string UserId() const override;
    std::string DisplayName() const override;
    std::string AvatarId() const override;
    bool IsHidden() const override;
    int CampaignLevel() const override;
};

class VemmosColorRaceAnalytics final : public IColorRaceAnalytics {
public:
    void Log(const std::string& eventName, const ColorRaceParameters& parameters) override;
};

class VemmosColorRaceLevelData final : public IColorRaceLevelData {
public:
    explicit VemmosColorRaceLevelData(std::optional<ColorRaceMedianCurve> curve) : curve_(std::move(curve)) {}

    float MedianSeconds(int levelId) const override;
    bool IsCompleted(int levelId) const override;
    int NextUncompletedLevel(int fromLevelId) const override;
    bool HasUncompletedLevels() const override;

private:
    std::optional<ColorRaceMedianCurve> curve_;
};

}  // namespace pellow
