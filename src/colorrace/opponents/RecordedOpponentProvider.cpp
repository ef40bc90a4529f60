/*
 * Builds a complete simulated cohort first, then overwrites a slot wherever the pack offers a
 * suitable run, so a missing pack still leaves a full race. BuildCohort gets the pack from
 * PackFor, narrows it with candidates, draws with TryPick and hands the result to replay, which
 * freezes the step times into the opponent. Resolve and TryDescribe later work from those frozen
 * times and turn to the pack only for saves that lack them. The timeline cache is shared by these
 * calls, so a timeline built by one can serve the next.
 */
#include "colorrace/opponents/RecordedOpponentProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "colorrace/ColorRaceLog.h"
#include "colorrace/dev/ColorRaceDebugOverrides.h"
#include "colorrace/opponents/ColorRaceRandom.h"
#include "colorrace/opponents/UncappedOpponentSchedule.h"

namespace pellow {

namespace {

namespace Salt = ColorRaceRandom::Salt;

/// Old saves name a recording without holding its times.
bool needsPack(const OpponentRef& opponent) {
    return opponent.isRecording && opponent.frozenStepSeconds.empty();
}

const char* matchReason(const CohortRequest& request) {
    if (request.uncapped) {
        return "recording matched same league and mean-pace role";
    }
    return request.personalized ? "recording matched personal band" : "recording matched population bucket";
}

// The list must not be empty. Its size is passed as the upper bound, so the draw relies on
// RangeInt excluding that bound.
template <class T>
const T& drawFrom(const std::vector<T>& items, int seed, int salt) {
    return items[ColorRaceRandom::RangeInt(seed, salt, 0, static_cast<int>(items.size()))];
}

}  // namespace

// A null pack source is swapped for a null object, so later code calls packs_ without a check.
// simulated_ is built from config_ because the parameter has been moved from by then, which relies
// on config_ being declared before simulated_ in the class.
RecordedOpponentProvider::RecordedOpponentProvider(std::shared_ptr<const ColorRaceConfig> config,
                                                   std::shared_ptr<const IColorRaceLevelData> levels,
                                                   std::shared_ptr<IColorRaceOpponentPackSource> packs)
    : config_(std::move(config)),
      packs_(packs ? std::move(packs) : std::make_shared<NullOpponentPackSource>()),
      simulated_(config_, std::move(levels)) {}

OpponentCohort RecordedOpponentProvider::BuildCohort(const CohortRequest& request) {
    timelines_.clear();
    OpponentCohort cohort = simulated_.BuildCohort(request);
    // Forcing simulation returns before PackFor, so this call neither loads a pack nor asks for a
    // fresher one.
    if (cohort.opponents.empty() || ColorRaceDebugOverrides::instance().ForceSimulated()) {
        return cohort;
    }
    const auto pack = PackFor(request.category);
    if (!pack || pack->Count() == 0) {
        for (auto& opponent : cohort.opponents) {
            opponent.selectionReason = "empty/missing cached pack";
        }
        return cohort;
    }
    // A pack without a version leaves the one that the simulated provider set.
    if (!pack->version.empty()) {
        cohort.packVersion = pack->version;
    }
    // Starting with the player keeps their own runs out. Each pick adds its user, so no user fills
    // two slots of one cohort.
    std::set<std::string> taken = {request.playerUserId};
    for (int slot = 0; slot < std::ssize(cohort.opponents); ++slot) {
        OpponentRef& opponent = cohort.opponents[slot];
        const Pool pool = candidates(*pack, request, opponent.paceBucket);
        const int seed = ColorRaceRandom::Derive(request.seed, Salt::PickSeed + slot);
        // The pick points into pool, which ends with this iteration, so replay has to copy what it
        // needs. Without a pick the slot keeps its simulated opponent and only the reason changes.
        if (const auto* pick = TryPick(pool, request, taken, seed)) {
            taken.insert(pick->sourceUserId);
            replay(opponent, *pick, request);
        } else {
            opponent.selectionReason = "no unused suitable recording in requested band";
        }
    }
    LogRoster(cohort.opponents, *pack);
    return cohort;
}

std::shared_ptr<const ColorRaceOpponentPack> RecordedOpponentProvider::PackFor(int category) {
    // A null result counts as loaded too: it is kept, and this method calls Load again only when
    // the category changes.
    if (category != packCategory_) {
        pack_ = packs_->Load(category);
        packCategory_ = category;
    }
    const std::int64_t now = ColorRaceRules::unixMs(DateTime::utcNow().ticks());
    if (!pack_ || pack_->Count() == 0 || pack_->IsStale(now, config_->packRefreshDays)) {
        packs_->RequestRefresh(category, std::max(1, config_->packSize));
    }
    return pack_;
}

RecordedOpponentProvider::Pool RecordedOpponentProvider::candidates(const ColorRaceOpponentPack& pack,
                                                                    const CohortRequest& request, int role) const {
    // The override lets through every usable recording, whatever its pace. Uncapped requests are
    // exempt, as their runs must still match the league and the number of steps.
    if (!request.uncapped && ColorRaceDebugOverrides::instance().ForceRecorded()) {
        return pack.Usable();
    }
    if (!request.uncapped && !request.personalized) {
        return pack.InBucket(role);
    }
    const FloatRange band = simulated_.paceBand(request, role);
    const auto suits = [&](const ColorRaceRecordedOpponent& run) {
        if (!request.uncapped) {
            return band.contains(run.avgPace);
        }
        // An uncapped run needs one pace for each target step, no more and no fewer. With a target
        // of 10, a run with 9 paces is refused even when its mean lies in the band.
        return run.hasLeague && run.leagueIndex == request.leagueIndex &&
               std::ssize(run.paces) == request.targetSteps && band.contains(run.MeanPace());
    };
    Pool pool = pack.Usable();
    std::erase_if(pool, std::not_fn(suits));
    return pool;
}

// Groups the runs by user, draws a user, then draws one of that user's runs. If one fresh user has
// nine runs and another has one, each is chosen half the time, not nine times in ten. The first of
// metUsers is taken, without a draw, only when no fresh user is left. The result and the string
// views point into the pool, which must outlive them.
const ColorRaceRecordedOpponent* RecordedOpponentProvider::TryPick(const Pool& pool, const CohortRequest& request,
                                                                   const std::set<std::string>& taken, int seed) {
    std::map<std::string_view, std::vector<const ColorRaceRecordedOpponent*>> runsByUser;
    std::vector<std::string_view> freshUsers;
    std::map<int, std::string_view> metUsers;  // The one met longest ago comes first.
    for (const auto& run : pool) {
        if (taken.contains(run.sourceUserId)) {
            continue;
        }
        auto& runs = runsByUser[run.sourceUserId];
        // A user can turn up several times in the pool. The map ignores a repeated index, and runs
        // is empty only at a fresh user's first run, so that test has to come before the push_back
        // below.
        if (const int met = RecentIndexOf(request.recentOpponents, run.sourceUserId); met >= 0) {
            metUsers.emplace(met, run.sourceUserId);
        } else if (runs.empty()) {
            freshUsers.push_back(run.sourceUserId);
        }
        runs.push_back(&run);
    }
    if (runsByUser.empty()) {
        return nullptr;
    }
    const auto user = freshUsers.empty() ? metUsers.begin()->second : drawFrom(freshUsers, seed, Salt::User);
    return drawFrom(runsByUser[user], seed, Salt::Recording);
}

// Identity, colour, bucket and seeds stay as the simulation set them; the source, pace and step
// times come from the recording. An uncapped schedule was already built from the simulated steps,
// so it must be rebuilt once the recorded ones are in place.
void RecordedOpponentProvider::replay(OpponentRef& opponent, const ColorRaceRecordedOpponent& recorded,
                                      const CohortRequest& request) {
    opponent.sourceUserId = recorded.sourceUserId;
    opponent.sourceRecordingId = recorded.sourceRecordingId;
    opponent.isRecording = true;
    opponent.selectionReason = matchReason(request);
    opponent.pace = request.uncapped ? recorded.MeanPace() : recorded.avgPace;
    opponent.frozenStepSeconds = GetTimeline(opponent, recorded, request.levelIds).stepSeconds;
    if (request.uncapped) {
        UncappedOpponentSchedule::Build(opponent, config_->UncappedRole(opponent.paceBucket), request.leagueIndex);
    }
}

const RacerTimeline& RecordedOpponentProvider::GetTimeline(const OpponentRef& opponent,
                                                           const ColorRaceRecordedOpponent& recorded,
                                                           const std::vector<int>& levelIds) {
    // The prefixes keep a user id from colliding with a recording id that has the same text.
    const std::string key = recorded.sourceRecordingId.empty() ? "legacy-user:" + recorded.sourceUserId
                                                               : "recording:" + recorded.sourceRecordingId;
    return timelines_.get(key, levelIds, [&] {
        std::vector<float> seconds;
        for (int step = 0; step < std::ssize(levelIds); ++step) {
            // Recorded paces are factors of the level's median. A median of 40 s at pace 0.8 gives
            // 32 s; a median of 0.5 s is first raised to 1 s and gives 0.8 s.
            seconds.push_back(std::max(1.0f, simulated_.MedianSeconds(levelIds[step])) * recorded.PaceForStep(step));
        }
        return OpponentSimulator::FromSteps(opponent, std::move(seconds));
    });
}

// The category last loaded by PackFor wins, so a change of campaign level does not switch packs in
// the middle of a race. The level decides only before the first load.
int RecordedOpponentProvider::categoryOf(const ColorRaceProgressContext& context) const {
    return packCategory_ >= 0 ? packCategory_
                              : ColorRaceRules::CategoryFor(context.playerCampaignLevel, config_->categorySize);
}

RacerView RecordedOpponentProvider::Resolve(const OpponentRef& opponent, const ColorRaceProgressContext& context) {
    if (needsPack(opponent)) {
        const auto pack = PackFor(categoryOf(context));
        if (const auto* recorded = pack ? pack->TryFind(opponent.sourceUserId, opponent.sourceRecordingId) : nullptr) {
            return simulated_.rowOf(opponent, GetTimeline(opponent, *recorded, context.levelIds), context);
        }
    }
    // Reached with frozen steps, or when the recording cannot be found. In the second case the
    // simulated provider builds a timeline from the jitter seed, so the row does not vanish from
    // the board.
    return simulated_.Resolve(opponent, context);
}

std::optional<OpponentDebugView> RecordedOpponentProvider::TryDescribe(const OpponentRef& opponent,
                                                                       const ColorRaceProgressContext& context) {
    if (!needsPack(opponent)) {
        return simulated_.TryDescribe(opponent, context);
    }
    const auto pack = packs_->Load(categoryOf(context));
    if (const auto* recorded = pack ? pack->TryFind(opponent.sourceUserId) : nullptr) {
        return simulated_.Describe(opponent, GetTimeline(opponent, *recorded, context.levelIds), context);
    }
    // The simulated TryDescribe returns a view in every case, so value() cannot throw. The flag is
    // cleared because the steps in this view are simulated, though the opponent is saved as a
    // recording.
    OpponentDebugView view = simulated_.TryDescribe(opponent, context).value();
    view.isRecording = false;
    view.heldBy += view.heldBy.empty() ? "recording missing, simulated" : ", recording missing";
    return view;
}

void RecordedOpponentProvider::LogRoster(const std::vector<OpponentRef>& cohort,
                                         const ColorRaceOpponentPack& pack) const {
    const auto& log = ColorRaceLog::instance();
    if (!log.wantsDetails()) {
        return;
    }
    std::string text = fmt::format("Cohort from pack {} ({} recordings):", pack.version, pack.Count());
    for (const auto& opponent : cohort) {
        const std::string name = config_->identityPool ? config_->identityAt(opponent.nameIndex).displayName : "?";
        // Only uncapped opponents have reveal times, so a filled list tells which set of names the
        // bucket number belongs to.
        const auto role = opponent.revealDueMs.empty() ? PaceBucket::name(opponent.paceBucket)
                                                       : UncappedOpponentSchedule::RoleName(opponent.paceBucket);
        text += fmt::format("\n  {} [{}] pace {:.2f}", name, role, opponent.pace);
        text += opponent.isRecording ? " <- recording " + opponent.sourceUserId : " <- simulated";
    }
    log.Write(text);
}

}  // namespace pellow
