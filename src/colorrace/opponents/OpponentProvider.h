#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colorrace/opponents/OpponentSimulator.h"

namespace pellow {

/// What an attempt asks of its opponents.
struct CohortRequest {
    int seed = 0;
    std::string playerUserId;
    float playerPace = 0;
    /// Match the player's own pace rather than the population's.
    bool personalized = false;
    bool uncapped = false;
    int leagueIndex = 0;
    int targetSteps = 0;
    int category = 0;
    std::vector<int> levelIds;
    /// An uncapped race has its four roles whatever this says.
    int opponentCount = 0;
    int playerIdentityIndex = -1;
    /// Oldest first.
    std::vector<std::string> recentOpponents;
};

struct OpponentCohort {
    std::vector<OpponentRef> opponents;
    /// The version of the pack that was used, or the provider's own marker.
    std::string packVersion;
};

/// Decides who the opponents of an attempt are and how far they have come.
class IOpponentProvider {
public:
    virtual ~IOpponentProvider() = default;

    virtual OpponentCohort BuildCohort(const CohortRequest& request) = 0;
    /// The opponent's row at this moment, not yet ranked.
    virtual RacerView Resolve(const OpponentRef& opponent, const ColorRaceProgressContext& context) = 0;
};

class NullOpponentProvider final : public IOpponentProvider {
public:
    OpponentCohort BuildCohort(const CohortRequest&) override { return {}; }
    RacerView Resolve(const OpponentRef&, const ColorRaceProgressContext&) override { return {}; }
};

/// Why an opponent stands where it does.
struct OpponentDebugView {
    std::string displayName;
    bool isRecording = false;
    std::string sourceUserId;
    int paceBucket = 0;
    float pace = 0;
    int naturalSteps = 0;
    int displayedSteps = 0;
    std::int64_t cumulativePlayMs = 0;
    /// Why fewer steps show than are finished; empty when all do.
    std::string heldBy;
    bool uncapped = false;

    std::string_view BucketName() const;
};

/// An optional second face of a provider, for the developer commands.
class IOpponentProviderDebug {
public:
    virtual ~IOpponentProviderDebug() = default;

    virtual std::optional<OpponentDebugView> TryDescribe(const OpponentRef& opponent,
                                                         const ColorRaceProgressContext& context) = 0;
};

}  // namespace pellow
