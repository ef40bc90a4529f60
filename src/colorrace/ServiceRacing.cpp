// How ColorRaceService takes an attempt from its first step to the claim.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "colorrace/ColorRaceLog.h"
#include "colorrace/ColorRaceService.h"
#include "colorrace/opponents/UncappedOpponentSchedule.h"

namespace pellow {

namespace {

namespace Event = ColorRaceAnalyticsEvents;
namespace Param = ColorRaceAnalyticsParams;
using enum ColorRacePhase;

/// The attempt must have a step.
ColorRaceRecording recordingOf(const ColorRaceState& state, const ColorRaceConfig& config) {
    // The user and the target are left for SubmitRecording to fill in.
    ColorRaceRecording recording{
        .eventId = state.eventId,
        .attemptId = state.attemptId,
        .eventStartUnixMs = ColorRaceRules::unixMs(state.windowStartUtcTicks),
        .eventEndUnixMs = ColorRaceRules::unixMs(state.windowEndUtcTicks),
        .leagueIndex = state.leagueIndex,
        .category = ColorRaceRules::CategoryFor(state.startLevelId, config.categorySize),
        .campaignLevel = state.startLevelId,
        .startLevelId = state.startLevelId,
        .totalPlayMs = state.CumulativePlayMs(),
        .leagueCompleteMs = state.leagueCompleteMs,
        .hasLeagueCompleteTime = state.leagueCompleteMs >= 0,
    };
    // The three lists run in parallel: entry i of each belongs to the same step.
    for (const auto& step : state.steps) {
        recording.levelIds.push_back(step.levelId);
        recording.paces.push_back(step.paceRatio);
        recording.playMs.push_back(step.playMs);
    }
    const float paceSum = std::accumulate(recording.paces.begin(), recording.paces.end(), 0.0f);
    // A plain mean over steps, not weighted by play time: paces of 0.8, 1.0 and 1.2 give 1.0.
    // Without a step this would divide by zero, which SubmitRecording rules out beforehand.
    recording.avgPace = paceSum / static_cast<float>(state.StepCount());
    recording.paceBucket = config.BucketForPace(recording.avgPace);
    return recording;
}

}  // namespace

int ColorRaceService::TargetSteps() const {
    // The frozen target holds only for the league it was frozen for. After a promotion from league
    // 1 to 2 the two indexes differ, and the configured target of league 2 is returned although
    // the old attempt is still in the state.
    const bool frozen =
        state_.attemptPacingVersion > PacingVersion::Unversioned && state_.attemptLeague == LeagueIndex();
    return frozen ? state_.attemptTarget : Config().TargetStepsFor(LeagueIndex());
}

// Speaks of a promotion before the claim; HasPendingPromotion covers the time between the claim
// and the next join.
bool ColorRaceService::PendingPromotion() {
    return Phase() == Claimable && ColorRaceRules::GrantsPromotion(PlayerRank(), PlayerSteps(), TargetSteps());
}

bool ColorRaceService::ShowsStepRow() const {
    // The attempt has stopped racing once the last step is awarded, so the second test keeps the
    // row up for that step.
    return !IsUncappedLoss() && (IsRacing() || LastDecision() == StepDecision::Awarded);
}

void ColorRaceService::ReportLevelProgress(int levelId, int elapsedMs) {
    // The opponents may have won since the last call, and this settles it before the progress is
    // taken into account.
    SettleUncappedLoss();
    if (!IsRacing()) {
        return;
    }
    // A level that is solved or credited already must not add running time to the race, so any
    // progress held is dropped too.
    if (ctx_->LevelData->IsCompleted(levelId) || state_.HasCredited(levelId)) {
        ClearLevelProgress();
        return;
    }
    inProgressLevelId_ = levelId;
    inProgressMs_ = std::max(0, elapsedMs);
    FreezePacingIfWindowClosed();
    LogOpponentProgress("gameplay", false);
}

void ColorRaceService::ClearLevelProgress() {
    inProgressLevelId_ = -1;
    inProgressMs_ = 0;
}

StepDecision ColorRaceService::ReportLevelCompleted(int levelId, CompletionKind kind, int playMs, int hintsUsed) {
    SettleUncappedLoss();
    if (hintsUsed > 0 && IsRacing()) {
        Log(Event::HintUsed, {{Param::LevelNumber, levelId},
                              {Param::League, leagueId()},
                              {Param::HintCount, hintsUsed},
                              {Param::PlayTimeMs, playMs}});
    }
    // The skip count passed in does not yet include this completion; it is raised further down,
    // after the decision.
    const StepDecision decision = ColorRaceRules::EvaluateCompletion(
        IsRacing() && withinGrace(), kind, ctx_->LevelData->IsCompleted(levelId), state_.HasCredited(levelId),
        PlayerSteps(), TargetSteps(), state_.skipsUsedThisLeague, Config().skipProgressCap);
    // Cleared before the step is added, so that the level's time is not held both as progress and
    // as a step.
    ClearLevelProgress();
    if (kind == CompletionKind::Skipped) {
        // A skip is counted even when it earns nothing. Both ways out of this method save, so the
        // count is stored.
        ++state_.skipsUsedThisLeague;
    }
    if (decision != StepDecision::Awarded) {
        rejectStep(levelId, decision);
        return decision;
    }
    if (kind == CompletionKind::Skipped) {
        Log(Event::SkipProgressUsed,
            {{Param::LevelNumber, levelId}, {Param::League, leagueId()}, {Param::Progress, PlayerSteps()}});
    }
    AwardStep(levelId, playMs, kind);
    return decision;
}

void ColorRaceService::rejectStep(int levelId, StepDecision decision) {
    // Only the decision changes; the steps, rank and play time of the last award stay in place.
    lastStep_.decision = decision;
    if (decision == StepDecision::Replay) {
        Log(Event::ReplayNoProgress, {{Param::LevelNumber, levelId}});
    }
    Events.StepRejected.emit(decision);
    Save();
}

RaceStep ColorRaceService::makeStep(int levelId, int playMs) const {
    // The values are matched by position, so they follow the member order of RaceStep.
    return {levelId, Now().ticks(), playMs, ColorRaceRules::PaceRatio(playMs, ctx_->LevelData->MedianSeconds(levelId))};
}

void ColorRaceService::AwardStep(int levelId, int playMs, CompletionKind kind) {
    // The rank and the counts in lastStep_ are those before the step, so they must be read before
    // AppendStep.
    const int rankBefore = PlayerRank();
    lastStep_ = {StepDecision::Awarded, PlayerSteps(), rankBefore, PlayerCumulativePlayMs()};
    if (state_.onOpponentClock()) {
        // Brings the list to the number of earlier steps, so that the new time lands at the index
        // of the new step. With 2 steps and an empty list it becomes 0, 0 and then the new time.
        state_.opponentReleaseMs.resize(PlayerSteps());
        state_.opponentReleaseMs.push_back(std::max(IndependentElapsedMs(), msSinceJoin()));
    }
    const RaceStep step = makeStep(levelId, playMs);
    state_.MarkCredited(levelId);
    state_.AppendStep(step);
    if (targetReached()) {
        // The finish is never put earlier than a clock reading the opponents have already reached:
        // a high-water mark of 61000 beats 60000 ms since the join.
        state_.leagueCompleteMs = std::max(state_.opponentClockHighWaterMs, msSinceJoin());
    }
    Log(Event::LevelProgress, {{Param::LevelNumber, levelId},
                               {Param::Progress, PlayerSteps()},
                               {Param::Target, TargetSteps()},
                               {Param::PlayTimeMs, playMs},
                               {Param::CumulativePlayTimeMs, PlayerCumulativePlayMs()},
                               {Param::PaceRatio, step.paceRatio},
                               {Param::SkipUsed, kind == CompletionKind::Skipped}});
    // Saved before any listener runs. If the app stops before FinishAttempt, the stored step and
    // finish time let settleInterruptedFinish complete the race later.
    Save();
    Events.StepAwarded.emit(PlayerSteps());

    if (const int rankAfter = PlayerRank(); rankAfter != rankBefore) {
        Log(Event::RankChanged, {{Param::CurrentRank, rankAfter}, {Param::Progress, PlayerSteps()}});
        Events.RankChanged.emit(rankBefore, rankAfter);
    }
    // A listener may have ended the attempt meanwhile.
    if (IsRacing() && targetReached()) {
        FinishAttempt();
    } else {
        // Needed only on this branch, since FinishAttempt emits StateChanged itself.
        Events.StateChanged.emit();
    }
}

void ColorRaceService::settleInterruptedFinish() {
    // Racing with the target reached and a finish time stored is the trace of a stop between the
    // save in AwardStep and the end of FinishAttempt.
    if (!IsRacing() || !targetReached() || state_.leagueCompleteMs < 0) {
        return;
    }
    // The opponents gain nothing from the time that has passed since.
    if (state_.onOpponentClock()) {
        // With the pacing clock at 90000 and the finish at 60000, the opponents are stopped at
        // 60000. It must be set before FinishAttempt, which ranks the player.
        state_.pacingFrozenMs = std::min(PacingPlayMs(), state_.leagueCompleteMs);
    }
    FinishAttempt();
}

void ColorRaceService::SettleUncappedLoss() {
    // A player who has reached the target can no longer lose this way, however late the check
    // runs.
    if (!state_.uncapped() || !IsRacing() || targetReached()) {
        return;
    }
    const std::int64_t clock = IndependentElapsedMs();
    const auto lostAt = UncappedOpponentSchedule::lossDueMs(state_.opponents, TargetSteps());
    if (!lostAt || clock < *lostAt) {
        return;
    }
    // The clock is stopped at the moment of the loss, not at the moment it was noticed: lost at
    // 50000 and checked at 62000, it freezes at 50000. The result is therefore the same whenever
    // the check comes.
    state_.pacingFrozenMs = *lostAt;
    state_.opponentsCompletedLoss = true;
    lastStep_.decision = StepDecision::NoActiveAttempt;
    ClearLevelProgress();
    ColorRaceLog::instance().Write(
        fmt::format("[Opponents/loss] attempt={} thirdFinishMs={} evaluatedMs={} popup=pendingHome", state_.attemptId,
                    *lostAt, clock));
    FinishAttempt();
}

int ColorRaceService::settleRank() {
    // The opponents are stopped before the rank is read, so that the rank that decides the phase
    // belongs to a board at rest. The phase and the retry flag are set together and have to agree.
    FreezeFinishedOpponents();
    const int rank = PlayerRank();
    const bool paid = ColorRaceRules::IsPaidPlace(rank);
    state_.phase = paid ? Claimable : RunEnded;
    state_.retryPending = !paid;
    return rank;
}

void ColorRaceService::FinishAttempt() {
    const int rank = settleRank();
    const bool lost = !ColorRaceRules::IsPaidPlace(rank);
    // Taken before the events, because a RunEnded listener might change the attempt before
    // LeagueFinished passes the value on.
    const bool targetMet = targetReached();
    logOutcome(rank);
    if (lost) {
        // The run index feeds the price of the next entry. Only a loss raises it; a paid place
        // leaves it alone even without promotion.
        ++state_.runIndex;
    }
    if (ColorRaceRules::ShouldRecord(PlayerSteps(), TargetSteps())) {
        SubmitRecording();
    }
    // The outcome is stored before listeners hear of it, so what they do starts from a saved
    // result.
    Save();
    if (lost) {
        Events.RunEnded.emit();
    }
    Events.LeagueFinished.emit(rank, targetMet);
    Events.StateChanged.emit();
}

void ColorRaceService::logOutcome(int rank) {
    // A finished attempt reports its finish time, an unfinished one the time since the join. An
    // uncapped loss replaces both with the time at which the opponents decided it.
    std::int64_t elapsedMs = state_.leagueCompleteMs >= 0 ? state_.leagueCompleteMs : msSinceJoin();
    if (IsUncappedLoss()) {
        elapsedMs = std::max<std::int64_t>(0, state_.pacingFrozenMs);
    }
    Log(ColorRaceRules::IsPaidPlace(rank) ? Event::LeagueWin : Event::LeagueFail,
        {{Param::UserId, ctx_->Profile->UserId()},
         {Param::AttemptId, state_.attemptId},
         {Param::League, leagueId()},
         {Param::Category, ColorRaceRules::CategoryFor(state_.startLevelId, Config().categorySize)},
         {Param::StartLevelNumber, state_.startLevelId},
         {Param::ResultRank, rank},
         {Param::Progress, PlayerSteps()},
         {Param::Target, TargetSteps()},
         {Param::CumulativePlayTimeMs, PlayerCumulativePlayMs()},
         {Param::ElapsedTimeMs, elapsedMs},
         {Param::TargetCompleted, targetReached()},
         {Param::ResultReason, IsUncappedLoss() ? "opponents_finished" : "target_reached"}});
}

// Differs from FinishAttempt in what it leaves out: the run index is not raised, no recording is
// submitted and RunEnded is not emitted.
void ColorRaceService::CloseExpiredAttempt() {
    const int rank = settleRank();
    const bool targetMet = targetReached();
    Log(Event::EventExpired,
        {{Param::ResultRank, rank}, {Param::Progress, PlayerSteps()}, {Param::Target, TargetSteps()}});
    Save();
    Events.EventExpired.emit();
    Events.LeagueFinished.emit(rank, targetMet);
    Events.StateChanged.emit();
}

void ColorRaceService::SubmitRecording() {
    const std::string userId = ctx_->Profile->UserId();
    // The test for steps also meets the precondition of recordingOf, which divides by their
    // number.
    if (userId.empty() || state_.steps.empty()) {
        return;
    }
    ColorRaceRecording recording = recordingOf(state_, Config());
    recording.userId = userId;
    recording.targetSteps = TargetSteps();
    guarded("the recording of a race", [&] { recordings_->Submit(recording); });
    Log(Event::Recorded, {{Param::League, leagueId()},
                          {Param::Category, recording.category},
                          {Param::AveragePace, recording.avgPace},
                          {Param::PaceBucket, recording.paceBucket},
                          {Param::Progress, PlayerSteps()},
                          {Param::CumulativePlayTimeMs, recording.totalPlayMs}});
}

ClaimResult ColorRaceService::ClaimReward() {
    if (Phase() != Claimable) {
        return {};
    }
    // The league and rank are read first, because the claim may raise the league index and the log
    // entry must name the league that was won.
    const std::string league = leagueId();
    const int rank = PlayerRank();
    const ColorRaceState unclaimed = state_;
    // The board, league and target have to be copied before advanceAfterClaim, after which
    // LeagueIndex() and TargetSteps() may already speak of the next league.
    state_.claimedStandings = Standings();
    state_.claimedLeagueIndex = LeagueIndex();
    state_.claimedTargetSteps = TargetSteps();
    state_.resultSeen = true;
    // The phase moves on before the coins do, so that nothing the payment sets off can claim again.
    const ClaimResult result = advanceAfterClaim(rank);
    // A reward of 0 coins skips the payment and cannot be refused.
    if (result.coinsAwarded > 0 && !ctx_->Rewards->GrantCoins(result.coinsAwarded, "color_race_placement")) {
        // Nothing of a claim is kept without its coins, so that neither is lost and the prize can be claimed again.
        state_ = unclaimed;
        // This way out passes by the save, the log entry and the events, so listeners hear nothing
        // of a refused claim.
        return {.refused = true};
    }
    Log(Event::RewardClaimed, {{Param::League, league},
                               {Param::ResultRank, rank},
                               {Param::RewardAmount, result.coinsAwarded},
                               {Param::Promoted, result.promoted}});
    Save();
    Events.RewardClaimed.emit(result.coinsAwarded, result.promoted);
    Events.StateChanged.emit();
    return result;
}

ClaimResult ColorRaceService::advanceAfterClaim(int rank) {
    // Both values depend on the current league and are fixed before the index moves.
    ClaimResult result{.coinsAwarded = RewardForRank(rank),
                       .promoted = ColorRaceRules::GrantsPromotion(rank, PlayerSteps(), TargetSteps())};
    if (!result.promoted) {
        // A paid place without promotion still brings its coins, but the league has to be run
        // again, so the state is left as after a loss.
        state_.phase = RunEnded;
        state_.retryPending = true;
        return result;
    }
    // The list comes from the saved state and may be shorter than the number of leagues, so the
    // index is checked first.
    if (LeagueIndex() >= 0 && LeagueIndex() < std::ssize(state_.leaguesWon)) {
        state_.leaguesWon[LeagueIndex()] = true;
    }
    // With 4 leagues, a win at index 2 moves to 3 and opens the next join. A win at index 3
    // completes the event and leaves the index where it is.
    if (LeagueIndex() + 1 < LeagueCount()) {
        state_.phase = Available;
        result.nextLeagueIndex = ++state_.leagueIndex;
    } else {
        state_.phase = EventComplete;
        state_.eventCompleted = true;
        result.eventCompleted = true;
    }
    return result;
}

}  // namespace pellow
