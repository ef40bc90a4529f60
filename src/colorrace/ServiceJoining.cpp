// How ColorRaceService lets the player into a race.

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/Random.h"
#include "base/Strings.h"
#include "colorrace/ColorRaceLog.h"
#include "colorrace/ColorRaceService.h"
#include "colorrace/dev/ColorRaceDebugOverrides.h"
#include "colorrace/opponents/ColorRacePaceEstimator.h"

namespace pellow {

namespace {

namespace Event = ColorRaceAnalyticsEvents;
namespace Param = ColorRaceAnalyticsParams;
using enum ColorRacePhase;

/// FNV-1a, which unlike std::hash is the same on every machine. An empty text gives 0.
std::uint32_t stableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) {
        // The byte is mixed in before the multiplication, as the 1a form demands. Reading it as
        // unsigned char matters: a signed char above 127 would be sign-extended and change the
        // hash between platforms. The unsigned product wraps by definition.
        hash = (hash ^ byte) * 16777619u;
    }
    return text.empty() ? 0 : hash;
}

}  // namespace

// The refusals come before the payment, so no coins are spent on a join that cannot start.
JoinResult ColorRaceService::TryJoinRun() {
    Refresh();
    if (Phase() == Matchmaking || Phase() == Racing) {
        return JoinResult::AlreadyRacing;
    }
    // A join before the claim would wipe the reward and the promotion. A result still to be seen outlasts its
    // event, but cannot be raced again once that has closed.
    if (Phase() == Locked || Phase() == Claimable || !EventWindowOpen()) {
        return JoinResult::NotAvailable;
    }
    if (!ctx_->LevelData->HasUncompletedLevels()) {
        return JoinResult::NoEligibleLevels;
    }
    // A won promotion leaves the ordinary path here, because that path would set the league back
    // to 0 and undo the step up.
    if (HasPendingPromotion()) {
        return EnterNextLeague() ? JoinResult::Started : JoinResult::NotAvailable;
    }

    // The answers are taken before anything changes: clearing the video reward, setting
    // firstRetryUsed and giving the attempt a new id would each alter what HasRewardedRetry
    // returns.
    const bool retry = RequiresRetry();
    const bool paidByVideo = HasRewardedRetry();
    const int cost = paidByVideo ? 0 : EntryCost();
    // Payment comes before the first change to the attempt, so a player without enough coins keeps
    // the old result and any retry that goes with it.
    if (cost > 0 && !payEntry(cost)) {
        return JoinResult::InsufficientCoins;
    }
    state_.entryCostPaid = cost > 0;
    state_.rewardedRetryAttemptId.clear();
    if (retry) {
        // Set ahead of BeginAttempt, whose closing save then stores it with the new attempt. A
        // retry keeps its league, while a fresh run goes back to the first.
        state_.firstRetryUsed = true;
        BeginAttempt(paidByVideo ? "rv" : "coins");
    } else {
        state_.leagueIndex = 0;
        BeginAttempt();
    }
    return JoinResult::Started;
}

bool ColorRaceService::payEntry(int cost) {
    const bool paid = ctx_->Rewards->TrySpendCoins(cost, "color_race_entry");
    Log(paid ? Event::EntryPaid : Event::InsufficientCoins, {{Param::EntryCost, cost}});
    if (!paid) {
        OpenStore();
    }
    return paid;
}

bool ColorRaceService::EnterNextLeague() {
    if (Phase() != Available || !EventWindowOpen() || !CurrentLeague() || !ctx_->LevelData->HasUncompletedLevels()) {
        return false;
    }
    // The claim has already raised the league index, so nothing is added here: after a win in
    // league 0 it stands at 1, and the attempt begins there.
    Log(Event::PromoteJoin, {{Param::League, leagueId()}});
    BeginAttempt();
    return true;
}

bool ColorRaceService::StartFreePurpleReplay() {
    if (!CanStartFreePurpleReplay()) {
        return false;
    }
    // The replay goes straight to the last league, index 3 of 4. Its eventCompleted flag outlives
    // the reset in BeginAttempt.
    state_.leagueIndex = LeagueCount() - 1;
    Log(Event::PurpleReplay);
    BeginAttempt();
    return true;
}

bool ColorRaceService::GrantRetryVideoReward(const std::string& eventId, const std::string& attemptId) {
    Refresh();
    // The ids name the event and attempt the video was shown for, so a reward that arrives after
    // either has changed is refused. The test for an empty id is needed because two empty ids
    // would match.
    if (!FirstRetryRVEligible() || eventId != state_.eventId || attemptId != state_.attemptId || attemptId.empty()) {
        return false;
    }
    // This only notes the payment; TryJoinRun spends it. Saving at once lets it survive a restart
    // in between.
    state_.rewardedRetryAttemptId = attemptId;
    Save();
    return true;
}

int ColorRaceService::EntryCost() const {
    return HasPendingPromotion()
               ? 0
               : ColorRaceRules::EntryCostFor(RunIndex(), Config().freeRunsPerEvent, Config().entryCost);
}

bool ColorRaceService::HasPendingPromotion() const {
    // The steps are held against the claimed target, because TargetSteps() already speaks of the
    // next league. After 5 of 5 steps in league 1, the claimed index is 1 and the current one 2,
    // so the promotion is pending. A paid place without promotion fails here on its retry flag.
    const bool claimedWin = HasClaimedStandings() && state_.resultSeen && !state_.retryPending &&
                            state_.claimedTargetSteps > 0 && PlayerSteps() >= state_.claimedTargetSteps;
    return Phase() == Available && claimedWin && CurrentLeague() && LeagueIndex() == state_.claimedLeagueIndex + 1;
}

bool ColorRaceService::FirstRetryRVEligible() const {
    // The first lost run raises the run index from 0 to 1, so a limit of 1 covers the retry after
    // it and ends the offer with the second loss.
    return Config().firstRetryRewardedVideo && !state_.firstRetryUsed && RunIndex() <= 1 && RequiresRetry() &&
           gateOpen();
}

bool ColorRaceService::HasRewardedRetry() const {
    // The reward counts for one attempt only: BeginAttempt hands out a new id, which an older
    // reward no longer matches.
    return FirstRetryRVEligible() && !state_.attemptId.empty() && state_.rewardedRetryAttemptId == state_.attemptId;
}

bool ColorRaceService::CanStartFreePurpleReplay() const {
    return state_.eventCompleted && Phase() == EventComplete && Config().freePurpleReplays && EventWindowOpen() &&
           ctx_->LevelData->HasUncompletedLevels();
}

// The order matters: the reset wipes the old attempt, then each step freezes values that later
// ones read, up to the cohort, which needs the seed, levels, pace and target.
void ColorRaceService::BeginAttempt(const char* retryMethod) {
    ColorRaceDebugOverrides::instance().ClearPins();
    state_.ResetAttempt();
    state_.attemptId = replaceAll(newId(), "-", "");
    lastClockSavedMs_ = 0;
    // At least 1, since BuildLevelSequence finds nothing from a start of 0 or below.
    state_.startLevelId = std::max(1, CurrentCampaignLevel());
    state_.joinedUtcTicks = Now().ticks();
    // Has to follow the join time, which is part of the seed.
    state_.cohortSeed = BuildSeed();

    // While the cohort is being built, another TryJoinRun is answered with AlreadyRacing.
    state_.phase = Matchmaking;
    state_.attemptTarget = Config().TargetStepsFor(LeagueIndex());
    state_.attemptLeague = LeagueIndex();
    // From here on TargetSteps() returns the frozen target, so this must come after the target and
    // league are set and before the level sequence is built.
    freezePacingModel();
    state_.attemptLevelIds = BuildLevelSequence(state_.startLevelId, TargetSteps());
    freezePlayerPace();
    buildCohort();
    ResetOpponentDiagnostics();
    LogOpponentSelection();
    // Noted after the cohort is chosen, so that its own users do not count as recent during the
    // choice.
    state_.NoteOpponentsUsed(state_.opponents, Config().recentOpponentMemory);

    state_.phase = Racing;
    Log(Event::Join, {{Param::League, leagueId()},
                      {Param::Category, CurrentCategory()},
                      {Param::Target, TargetSteps()},
                      {Param::RetryMethod, retryMethod}});
    Log(Event::MatchCreated, {{Param::ParticipantCount, static_cast<int>(state_.opponents.size()) + 1},
                              {Param::BotCount, state_.simulatedOpponentCount()},
                              {Param::RealCount, state_.recordedOpponentCount()}});
    saveAndNotify();
}

// Each part is folded in order, starting from 17 * 31 + the event hash. Only the low 16 bits of
// the join time enter, so 65536 ticks count as 0. The arithmetic is unsigned because it is
// expected to wrap.
int ColorRaceService::BuildSeed() const {
    const std::uint32_t parts[] = {stableHash(state_.eventId), stableHash(ctx_->Profile->UserId()),
                                   static_cast<std::uint32_t>(RunIndex()), static_cast<std::uint32_t>(LeagueIndex()),
                                   static_cast<std::uint16_t>(state_.joinedUtcTicks)};
    std::uint32_t seed = 17;
    for (const std::uint32_t part : parts) {
        seed = seed * 31 + part;
    }
    return static_cast<int>(seed);
}

// With 5, 7 and 8 unsolved, a start of 5 and a count of 3, the search asks from 5, 6 and 8 and
// returns 5, 7, 8. The result is shorter than the count when the levels run out.
std::vector<int> ColorRaceService::BuildLevelSequence(int startLevelId, int count) const {
    std::vector<int> levels;
    for (int from = startLevelId; from > 0 && std::ssize(levels) < count;) {
        const int level = ctx_->LevelData->NextUncompletedLevel(from);
        if (level <= 0) {
            break;
        }
        levels.push_back(level);
        // Adding 1 to the largest int would overflow; 0 ends the loop instead.
        from = level < std::numeric_limits<int>::max() ? level + 1 : 0;
    }
    return levels;
}

// Freezing the choice in the state keeps a race under its own rules if the configuration changes
// midway. Uncapped wins when both switches are on, and its lead equals the whole target.
void ColorRaceService::freezePacingModel() {
    if (Config().uncappedOpponents) {
        state_.attemptPacingVersion = PacingVersion::Uncapped;
        state_.attemptMaxLead = state_.attemptTarget;
    } else if (Config().independentOpponentClock) {
        state_.attemptPacingVersion = PacingVersion::IndependentClock;
        state_.attemptMaxLead = Config().MaxLeadFor(LeagueIndex());
    } else {
        state_.attemptPacingVersion = PacingVersion::PlayClock;
        state_.attemptMaxLead = std::max(0, Config().maxOpponentLeadSteps);
    }
}

void ColorRaceService::freezePlayerPace() {
    if (state_.uncapped()) {
        // The sample count stays 0 from the reset, and the cohort is not personalized.
        state_.attemptPlayerPace = 1;
        return;
    }
    const auto [pace, count] = ColorRacePaceEstimator::Estimate(ctx_->PaceHistory.get(), *ctx_->LevelData);
    state_.attemptPlayerPace = pace;
    state_.paceSampleCount = count;
    // The same threshold decides in buildCohort whether opponents are matched to the player.
    const char* matching =
        count >= ColorRacePaceEstimator::MinimumSamples ? "personal matching" : "population fallback";
    ColorRaceLog::instance().Write(fmt::format("Match pace {:.3f}, usable history {}/12; {}", pace, count, matching));
}

void ColorRaceService::buildCohort() {
    auto cohort = opponents_->BuildCohort({
        .seed = state_.cohortSeed,
        .playerUserId = ctx_->Profile->UserId(),
        .playerPace = state_.attemptPlayerPace,
        .personalized = !state_.uncapped() && state_.paceSampleCount >= ColorRacePaceEstimator::MinimumSamples,
        .uncapped = state_.uncapped(),
        .leagueIndex = LeagueIndex(),
        .targetSteps = TargetSteps(),
        .category = CurrentCategory(),
        .levelIds = state_.attemptLevelIds,
        .opponentCount = Config().OpponentCount(),
        .playerIdentityIndex = state_.playerIdentityIndex,
        .recentOpponents = state_.recentOpponents,
    });
    state_.opponents = std::move(cohort.opponents);
    state_.packVersion = std::move(cohort.packVersion);
}

}  // namespace pellow
