#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pellow {

class Fields;

/// Another player's finished race, as the pace of each step.
struct ColorRaceRecordedOpponent {
    static constexpr int MaxSteps = 100;
    static constexpr float MaxPace = 100;

    std::string sourceUserId;
    std::string sourceRecordingId;
    /// Means nothing without `hasLeague`.
    int leagueIndex = 0;
    bool hasLeague = false;
    int paceBucket = 0;
    float avgPace = 0;
    std::vector<float> paces;

    /// Recordings come from other devices, so nothing is raced before it has passed this.
    bool IsUsable() const;
    float MeanPace() const;
    /// Starts over when the recording is shorter than the race.
    float PaceForStep(int index) const;
    void fields(Fields& field);
};

/// A cached sample of the recordings of one category.
struct ColorRaceOpponentPack {
    std::string version;
    /// By the device's clock.
    std::int64_t fetchedUnixMs = 0;
    int category = 0;
    std::vector<ColorRaceRecordedOpponent> opponents;

    int Count() const { return static_cast<int>(opponents.size()); }
    bool IsStale(std::int64_t nowUnixMs, int refreshDays) const;
    std::vector<ColorRaceRecordedOpponent> Usable() const;
    std::vector<ColorRaceRecordedOpponent> InBucket(int paceBucket) const;
    /// The user's first usable recording, or with an id exactly that one; null when there is none.
    const ColorRaceRecordedOpponent* TryFind(std::string_view sourceUserId,
                                             std::string_view sourceRecordingId = {}) const;
    void fields(Fields& field);
};

}  // namespace pellow
