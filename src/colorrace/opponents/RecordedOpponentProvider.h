#pragma once

#include <memory>
#include <set>
#include <string>

#include "colorrace/opponents/ColorRaceOpponentPack.h"
#include "colorrace/opponents/SimulatedOpponentProvider.h"

namespace pellow {

/// Starts from a simulated cohort and lets each slot replay another player's run, where the pack holds one that suits.
class RecordedOpponentProvider final : public IOpponentProvider, public IOpponentProviderDebug {
public:
    /// `levels` and `packs` may be null.
    RecordedOpponentProvider(std::shared_ptr<const ColorRaceConfig> config,
                             std::shared_ptr<const IColorRaceLevelData> levels,
                             std::shared_ptr<IColorRaceOpponentPackSource> packs);

    OpponentCohort BuildCohort(const CohortRequest& request) override;
    RacerView Resolve(const OpponentRef& opponent, const ColorRaceProgressContext& context) override;
    std::optional<OpponentDebugView> TryDescribe(const OpponentRef& opponent,
                                                 const ColorRaceProgressContext& context) override;

private:
    using Pool = std::vector<ColorRaceRecordedOpponent>;

    /// Loads once for each change of category. A stale pack is still answered, and a fresher one asked for.
    std::shared_ptr<const ColorRaceOpponentPack> PackFor(int category);
    Pool candidates(const ColorRaceOpponentPack& pack, const CohortRequest& request, int role) const;
    /// Every user has the same chance, however many recordings they have. Users met lately come last.
    static const ColorRaceRecordedOpponent* TryPick(const Pool& pool, const CohortRequest& request,
                                                    const std::set<std::string>& taken, int seed);
    void replay(OpponentRef& opponent, const ColorRaceRecordedOpponent& recorded, const CohortRequest& request);
    const RacerTimeline& GetTimeline(const OpponentRef& opponent, const ColorRaceRecordedOpponent& recorded,
                                     const std::vector<int>& levelIds);
    int categoryOf(const ColorRaceProgressContext& context) const;
    void LogRoster(const std::vector<OpponentRef>& cohort, const ColorRaceOpponentPack& pack) const;

    std::shared_ptr<const ColorRaceConfig> config_;
    std::shared_ptr<IColorRaceOpponentPackSource> packs_;
    SimulatedOpponentProvider simulated_;
    TimelineCache<std::string> timelines_;
    std::shared_ptr<const ColorRaceOpponentPack> pack_;
    int packCategory_ = -1;
};

}  // namespace pellow
