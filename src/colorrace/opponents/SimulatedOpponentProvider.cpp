/*
 * Generates opponents from a seed and turns their timelines into board rows and debug views.
 * BuildCohort fixes the roles and identities, makes one opponent for each slot, spreads out times
 * that coincide, and freezes the step times last. Resolve and TryDescribe then fetch a timeline,
 * from the frozen steps or through the cache, and pass it to rowOf or Describe. Those two take the
 * timeline as an argument, so the recorded provider can use them with its own.
 */
#include "colorrace/opponents/SimulatedOpponentProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "colorrace/dev/ColorRaceDebugOverrides.h"
#include "colorrace/opponents/ColorRacePaceEstimator.h"
#include "colorrace/opponents/ColorRaceRandom.h"
#include "colorrace/opponents/UncappedOpponentSchedule.h"

namespace pellow {

namespace {

namespace Salt = ColorRaceRandom::Salt;

/// Two opponents that move in the same second are chance; this many look fake.
constexpr int Crowd = 3;

// A negative count gives an empty list.
std::vector<int> countUpTo(int count) {
    std::vector<int> numbers(std::max(0, count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Meant for an opponent that shows fewer steps than its natural pace allows. The order of the
// tests matters: a reveal schedule is reported ahead of the lead cap, and the clock or stagger is
// named only when neither explains the gap.
std::string holdReason(const OpponentRef& opponent, const ColorRaceProgressContext& context, int displayed) {
    if (!opponent.revealDueMs.empty()) {
        return "saved positive reveal delay";
    }
    const int cap = ColorRaceRules::ApplyLeadCap(context.targetSteps, context.playerSteps, context.maxLeadSteps);
    if (displayed >= cap) {
        return fmt::format("lead cap at {}", cap);
    }
    return context.independentClock ? "resumed step duration/stagger after cap" : "staggered release";
}

}  // namespace

std::string_view OpponentDebugView::BucketName() const {
    return uncapped ? UncappedOpponentSchedule::RoleName(paceBucket) : PaceBucket::name(paceBucket);
}

SimulatedOpponentProvider::SimulatedOpponentProvider(std::shared_ptr<const ColorRaceConfig> config,
                                                     std::shared_ptr<const IColorRaceLevelData> levels)
    : config_(std::move(config)), levels_(std::move(levels)) {}

OpponentCohort SimulatedOpponentProvider::BuildCohort(const CohortRequest& request) {
    timelineCache_.clear();
    // Uncapped cohorts ignore opponentCount and get one opponent for each role, so there the slot
    // number is also the role.
    const int count = request.uncapped ? UncappedRoleTuning::RoleCount : std::max(0, request.opponentCount);
    const auto spread = ColorRaceDebugOverrides::instance().SpreadFor(config_->cohortSpread, count);
    const auto roles = request.uncapped ? countUpTo(count) : ExpandSpread(spread, count);
    const auto identities = PickIdentities(request.seed, count, request.playerIdentityIndex);

    std::vector<OpponentRef> cohort;
    for (int slot = 0; slot < count; ++slot) {
        cohort.push_back(makeOpponent(request, slot, roles[slot], identities[slot]));
    }
    // This has to come before freeze, which stores the step seconds; a new jitter seed would not
    // reach them afterwards. Uncapped opponents are skipped, as they are frozen with zero jitter
    // and get their spacing from the schedule.
    if (!request.uncapped) {
        SeparateCollidingTimes(cohort, request);
    }
    for (auto& opponent : cohort) {
        freeze(opponent, request);
    }
    return {std::move(cohort), SimulatedPackVersion};
}

OpponentRef SimulatedOpponentProvider::makeOpponent(const CohortRequest& request, int slot, int role,
                                                    int identity) const {
    // Each slot has its own seed, and pace, jitter and stagger are derived from it with different
    // salts. The same request and band therefore give the same opponent, whatever the other slots
    // hold.
    const int seed = ColorRaceRandom::Derive(request.seed, slot);
    const FloatRange band = paceBand(request, role);
    return {.selectionReason = "simulated provider / no recording selected",
            .paceBucket = role,
            .pace = ColorRaceRandom::Range(seed, Salt::Pace, band.x, band.y),
            .jitterSeed = ColorRaceRandom::Derive(seed, Salt::JitterSeed),
            .staggerSeed = ColorRaceRandom::Derive(seed, Salt::StaggerSeed),
            .nameIndex = identity,
            .avatarIndex = identity,
            .colorIndex = identity};
}

FloatRange SimulatedOpponentProvider::paceBand(const CohortRequest& request, int role) const {
    if (request.uncapped) {
        return config_->UncappedRole(role).paceRange();
    }
    if (!request.personalized) {
        return config_->PaceRangeForBucket(role);
    }
    // The personal range holds factors of the player's pace. A range of 0.9 to 1.1 and a player
    // pace of 1.2, if within the limits, give a band of 1.08 to 1.32. The clamp keeps an extreme
    // player pace from dragging the band along.
    const FloatRange band = config_->PersonalRange(role);
    const float pace =
        std::clamp(request.playerPace, ColorRacePaceEstimator::FastestPace, ColorRacePaceEstimator::SlowestPace);
    return {band.x * pace, band.y * pace};
}

// Stores the steps and stagger range in the opponent, so later calls need not derive its steps
// from the config again. The schedule comes last because it reads the frozen steps. Without
// levels, the stagger range is that of level 1.
void SimulatedOpponentProvider::freeze(OpponentRef& opponent, const CohortRequest& request) const {
    const float jitter = request.uncapped ? 0 : config_->jitterPercent;
    opponent.frozenStepSeconds = buildTimeline(opponent, request.levelIds, jitter).stepSeconds;
    const FloatRange stagger = config_->StaggerRangeFor(request.levelIds.empty() ? 1 : request.levelIds.front());
    opponent.frozenStaggerMin = stagger.x;
    opponent.frozenStaggerMax = stagger.y;
    if (request.uncapped) {
        UncappedOpponentSchedule::Build(opponent, config_->UncappedRole(opponent.paceBucket), request.leagueIndex);
    }
}

// A spread of {1, 2, 1} with a count of 5 gives buckets 0, 1, 1, 2 and then the middle one. With a
// count of 2 it stops at 0, 1, so a spread that asks for too many loses its later buckets.
std::vector<int> SimulatedOpponentProvider::ExpandSpread(const std::vector<int>& spread, int count) {
    std::vector<int> roles;
    for (int bucket = 0; bucket < std::ssize(spread); ++bucket) {
        for (int i = 0; i < spread[bucket] && std::ssize(roles) < count; ++i) {
            roles.push_back(bucket);
        }
    }
    roles.resize(std::max(0, count), PaceBucket::Middle);
    return roles;
}

std::vector<int> SimulatedOpponentProvider::PickIdentities(int seed, int count, int playerIdentityIndex) const {
    const int poolSize = config_->identityPool ? config_->identityPool->Count() : 0;
    // Without a pool the slot numbers serve as identities, which still differ from each other.
    if (poolSize == 0) {
        return countUpTo(count);
    }
    auto unused = countUpTo(poolSize);
    std::erase(unused, playerIdentityIndex);
    std::vector<int> picked;
    // Draws without putting back. With a pool of 5 and player identity 2, the first four slots
    // share out 0, 1, 3 and 4; slots 4 and 5 then fall back to 4 % 5 = 4 and 5 % 5 = 0, which
    // repeats identities but keeps the index inside the pool.
    for (int slot = 0; slot < count; ++slot) {
        if (unused.empty()) {
            picked.push_back(slot % poolSize);
            continue;
        }
        const int index = ColorRaceRandom::RangeInt(seed, Salt::Identity + slot, 0, static_cast<int>(unused.size()));
        picked.push_back(unused[index]);
        unused.erase(unused.begin() + index);
    }
    return picked;
}

// Each round rebuilds the timelines with the same jitter that freeze will use, and gives one
// opponent of the first crowd a new jitter seed. Its pace, stagger and identity stay. The number
// of rounds is bounded, so a cohort that keeps colliding is accepted as it stands after the last
// one.
void SimulatedOpponentProvider::SeparateCollidingTimes(std::vector<OpponentRef>& cohort,
                                                       const CohortRequest& request) const {
    for (int retry = 1; retry <= MaxCollisionRetries; ++retry) {
        std::vector<RacerTimeline> timelines;
        for (const auto& opponent : cohort) {
            timelines.push_back(buildTimeline(opponent, request.levelIds, config_->jitterPercent));
        }
        const int slot = FindCollision(timelines, request.targetSteps);
        if (slot < 0) {
            return;
        }
        cohort[slot].jitterSeed = ColorRaceRandom::Derive(cohort[slot].jitterSeed, retry);
    }
}

int SimulatedOpponentProvider::FindCollision(const std::vector<RacerTimeline>& timelines, int targetSteps) {
    if (timelines.size() < Crowd) {
        return -1;
    }
    // The shortest timeline also limits the search, so cumulativeMs is not read past its end.
    const int length = std::min(targetSteps, std::ranges::min_element(timelines, {}, &RacerTimeline::Length)->Length());
    for (int step = 0; step < length; ++step) {
        std::vector<std::int64_t> seconds;
        for (const auto& timeline : timelines) {
            seconds.push_back(timeline.cumulativeMs[step] / 1000);
        }
        for (const std::int64_t second : seconds) {
            if (std::ranges::count(seconds, second) >= Crowd) {
                // Searches from the back to get the last of the crowd. Finishes at 12100, 15000,
                // 12900 and 12050 ms become seconds 12, 15, 12 and 12; second 12 occurs three
                // times, and the result is index 3.
                return static_cast<int>(seconds.rend() - std::find(seconds.rbegin(), seconds.rend(), second)) - 1;
            }
        }
    }
    return -1;
}

// Level data comes first, then the configured curve, then the default fallback. Recorded paces are
// scaled by this value as well, so a change here moves both kinds of opponent.
float SimulatedOpponentProvider::MedianSeconds(int levelId) const {
    if (levels_) {
        return levels_->MedianSeconds(levelId);
    }
    return config_->medianCurve ? config_->medianCurve->Evaluate(levelId) : ColorRaceMedianCurve{}.fallbackSeconds;
}

RacerTimeline SimulatedOpponentProvider::buildTimeline(const OpponentRef& opponent, const std::vector<int>& levelIds,
                                                       float jitter) const {
    const auto median = [this](int levelId) { return MedianSeconds(levelId); };
    return OpponentSimulator::BuildTimeline(opponent, levelIds, median, jitter);
}

// Frozen steps take precedence, so a later change to medians or jitter does not alter an opponent
// that has them. The cache serves only opponents without them.
RacerTimeline SimulatedOpponentProvider::GetTimeline(const OpponentRef& opponent, const std::vector<int>& levelIds) {
    if (!opponent.frozenStepSeconds.empty()) {
        return OpponentSimulator::FromSteps(opponent, opponent.frozenStepSeconds);
    }
    return timelineCache_.get(opponent.jitterSeed, levelIds,
                              [&] { return buildTimeline(opponent, levelIds, config_->jitterPercent); });
}

RacerView SimulatedOpponentProvider::Resolve(const OpponentRef& opponent, const ColorRaceProgressContext& context) {
    return rowOf(opponent, GetTimeline(opponent, context.levelIds), context);
}

std::optional<OpponentDebugView> SimulatedOpponentProvider::TryDescribe(const OpponentRef& opponent,
                                                                        const ColorRaceProgressContext& context) {
    return Describe(opponent, GetTimeline(opponent, context.levelIds), context);
}

RacerView SimulatedOpponentProvider::rowOf(const OpponentRef& opponent, const RacerTimeline& timeline,
                                           const ColorRaceProgressContext& context) const {
    const int steps =
        OpponentSimulator::VisibleSteps(timeline, context, config_->StaggerRangeFor(context.playerCampaignLevel));
    const auto identity = config_->identityAt(opponent.nameIndex);
    // The play time belongs to the steps shown, not to all that the timeline has reached, so the
    // two columns of a row agree.
    return {.displayName = identity.displayName,
            .avatarId = identity.avatarId,
            .colorIndex = opponent.colorIndex,
            .steps = steps,
            .cumulativePlayMs = OpponentSimulator::CumulativeMsForSteps(timeline, steps)};
}

OpponentDebugView SimulatedOpponentProvider::Describe(const OpponentRef& opponent, const RacerTimeline& timeline,
                                                      const ColorRaceProgressContext& context) const {
    const RacerView row = rowOf(opponent, timeline, context);
    const int natural = OpponentSimulator::NaturalSteps(timeline, context.playerPlayMs, context.targetSteps);
    return {.displayName = row.displayName,
            .isRecording = opponent.isRecording,
            .sourceUserId = opponent.sourceUserId,
            .paceBucket = opponent.paceBucket,
            .pace = opponent.pace,
            .naturalSteps = natural,
            .displayedSteps = row.steps,
            .cumulativePlayMs = row.cumulativePlayMs,
            .heldBy = row.steps < natural ? holdReason(opponent, context, row.steps) : "",
            .uncapped = !opponent.revealDueMs.empty()};
}

}  // namespace pellow
