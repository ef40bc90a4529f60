#pragma once

#include <memory>

#include "colorrace/ColorRacePorts.h"
#include "colorrace/opponents/OpponentProvider.h"
#include "colorrace/opponents/TimelineCache.h"

namespace pellow {

/// Makes opponents out of pace bands, seeded jitter and the pool of identities.
class SimulatedOpponentProvider final : public IOpponentProvider, public IOpponentProviderDebug {
public:
    static constexpr const char* SimulatedPackVersion = "simulated";
    static constexpr int MaxCollisionRetries = 8;

    /// `levels` may be null.
    SimulatedOpponentProvider(std::shared_ptr<const ColorRaceConfig> config,
                              std::shared_ptr<const IColorRaceLevelData> levels);

    OpponentCohort BuildCohort(const CohortRequest& request) override;
    RacerView Resolve(const OpponentRef& opponent, const ColorRaceProgressContext& context) override;
    std::optional<OpponentDebugView> TryDescribe(const OpponentRef& opponent,
                                                 const ColorRaceProgressContext& context) override;

    /// The bucket of each slot, from how many are wanted of each. Slots left over get the middle one.
    static std::vector<int> ExpandSpread(const std::vector<int>& spread, int count);
    /// All different, and none the player's, for as long as the pool lasts.
    std::vector<int> PickIdentities(int seed, int count, int playerIdentityIndex) const;
    /// The last of three or more opponents that finish a step in the same second; -1 when there is none.
    static int FindCollision(const std::vector<RacerTimeline>& timelines, int targetSteps);
    float MedianSeconds(int levelId) const;
    /// The paces that suit a slot of this bucket or role.
    FloatRange paceBand(const CohortRequest& request, int role) const;

    // These serve any timeline, a recorded one too.
    RacerView rowOf(const OpponentRef& opponent, const RacerTimeline& timeline,
                    const ColorRaceProgressContext& context) const;
    OpponentDebugView Describe(const OpponentRef& opponent, const RacerTimeline& timeline,
                               const ColorRaceProgressContext& context) const;

private:
    OpponentRef makeOpponent(const CohortRequest& request, int slot, int role, int identity) const;
    void SeparateCollidingTimes(std::vector<OpponentRef>& cohort, const CohortRequest& request) const;
    void freeze(OpponentRef& opponent, const CohortRequest& request) const;
    RacerTimeline buildTimeline(const OpponentRef& opponent, const std::vector<int>& levelIds, float jitter) const;
    RacerTimeline GetTimeline(const OpponentRef& opponent, const std::vector<int>& levelIds);

    std::shared_ptr<const ColorRaceConfig> config_;
    std::shared_ptr<const IColorRaceLevelData> levels_;
    /// By jitter seed, for opponents that were saved without frozen steps.
    TimelineCache<int> timelineCache_;
};

}  // namespace pellow
