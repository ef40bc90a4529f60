#pragma once

// The event's rules know nothing of the game. Everything they need from outside comes through these interfaces.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "colorrace/ColorRaceAnalytics.h"

namespace pellow {

class Fields;
struct ColorRaceOpponentPack;

class IColorRaceClock {
public:
    virtual ~IColorRaceClock() = default;

    virtual DateTime UtcNow() = 0;
};

/// Keeps the one text that the event stores.
class IColorRaceStorage {
public:
    virtual ~IColorRaceStorage() = default;

    /// Empty when nothing is stored.
    virtual std::string Load() = 0;
    virtual void Save(const std::string& json) = 0;
    virtual void Clear() = 0;
};

class IColorRaceRewardSink {
public:
    virtual ~IColorRaceRewardSink() = default;

    virtual int Coins() const = 0;
    /// Adds the coins and keeps them at once. Answers false, having added nothing, when they could not be kept.
    virtual bool GrantCoins(int amount, const std::string& reason) = 0;
    /// Takes nothing when the balance is short.
    virtual bool TrySpendCoins(int amount, const std::string& reason) = 0;
    virtual void OpenStore() = 0;
};

class IColorRaceProfile {
public:
    virtual ~IColorRaceProfile() = default;

    /// May be empty.
    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string AvatarId() const = 0;
    virtual bool IsHidden() const = 0;
    /// How many campaign levels the player has completed.
    virtual int CampaignLevel() const = 0;
};

class IColorRaceAnalytics {
public:
    virtual ~IColorRaceAnalytics() = default;

    virtual void Log(const std::string& eventName, const ColorRaceParameters& parameters) = 0;
};

class IColorRaceLevelData {
public:
    virtual ~IColorRaceLevelData() = default;

    /// 0 or less when the level has no median.
    virtual float MedianSeconds(int levelId) const = 0;
    virtual bool IsCompleted(int levelId) const = 0;
    /// The first unsolved campaign level from this one on; 0 or less when there is none.
    virtual int NextUncompletedLevel(int fromLevelId) const = 0;
    virtual bool HasUncompletedLevels() const = 0;
};

struct ColorRacePaceSample {
    int levelId = 0;
    /// 0 when the completion has no usable time.
    int playMs = 0;

    void fields(Fields& field);
};

class IColorRacePaceHistory {
public:
    virtual ~IColorRacePaceHistory() = default;

    /// Newest first.
    virtual std::vector<ColorRacePaceSample> RecentCompletions(int limit) = 0;
};

/// A finished race, from which other players' opponents are made.
struct ColorRaceRecording {
    std::string userId;
    std::string eventId;
    std::string attemptId;
    std::int64_t eventStartUnixMs = 0;
    std::int64_t eventEndUnixMs = 0;
    int leagueIndex = 0;
    int category = 0;
    int campaignLevel = 0;
    int startLevelId = 0;
    // One entry for each step.
    std::vector<int> levelIds;
    std::vector<float> paces;
    std::vector<int> playMs;
    float avgPace = 0;
    int paceBucket = 0;
    std::int64_t totalPlayMs = 0;
    /// The real time from the join to the last step.
    std::int64_t leagueCompleteMs = 0;
    bool hasLeagueCompleteTime = false;
    int targetSteps = 0;
};

class IColorRaceRecordingSink {
public:
    virtual ~IColorRaceRecordingSink() = default;

    /// Returns at once and keeps its failures to itself.
    virtual void Submit(const ColorRaceRecording& recording) = 0;
};

class NullRecordingSink final : public IColorRaceRecordingSink {
public:
    void Submit(const ColorRaceRecording&) override {}
};

/// The cached packs of recorded opponents. Neither call blocks.
class IColorRaceOpponentPackSource {
public:
    virtual ~IColorRaceOpponentPackSource() = default;

    /// Null when nothing is cached.
    virtual std::shared_ptr<const ColorRaceOpponentPack> Load(int category) = 0;
    /// What arrives is seen by a later `Load`.
    virtual void RequestRefresh(int category, int size) = 0;
};

class NullOpponentPackSource final : public IColorRaceOpponentPackSource {
public:
    std::shared_ptr<const ColorRaceOpponentPack> Load(int) override { return nullptr; }
    void RequestRefresh(int, int) override {}
};

/// An optional second face of a pack source, for the developer commands.
class IColorRaceDebugPackSource {
public:
    virtual ~IColorRaceDebugPackSource() = default;

    virtual void ClearCache(int category) = 0;
    virtual std::string Describe(int category) = 0;
};

}  // namespace pellow
