#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "colorrace/ColorRaceContext.h"
#include "colorrace/ColorRaceEvents.h"
#include "colorrace/ColorRaceState.h"
#include "colorrace/opponents/OpponentDiagnostics.h"
#include "colorrace/opponents/OpponentProvider.h"

namespace pellow {

struct ClaimResult {
    int coinsAwarded = 0;
    bool promoted = false;
    /// -1 when there is none.
    int nextLeagueIndex = -1;
    bool eventCompleted = false;
    /// The coins could not be kept, so that nothing was claimed: the prize waits to be claimed again.
    bool refused = false;
};

/// The event itself: it owns the state and answers every question that the screens ask. It runs no timer: the game
/// hands it the window, calls `Refresh` often and reports levels. Every change that matters is saved at once.
///
/// Reading the board or a rank advances the opponent clock, which is why those questions are not const.
class ColorRaceService : public Owner {
public:
    ColorRaceEvents Events;

    // Life cycle and phases (ColorRaceService.cpp). The game's one service lives in ColorRaceCore.

    /// Replaces the game's service. A context that is not valid is logged and changes nothing.
    static void Initialize(std::shared_ptr<ColorRaceContext> ctx);
    static void Shutdown();
    static bool IsInitialized() { return find() != nullptr; }
    /// Throws when there is none.
    static ColorRaceService& instance();
    static ColorRaceService* find();

    /// Throws std::invalid_argument for a context that is missing or not valid.
    explicit ColorRaceService(std::shared_ptr<ColorRaceContext> ctx);

    /// A new event id drops everything of the old event, an unclaimed reward included.
    void SetEventWindow(const ColorRaceEventWindow& window);
    /// Settles whatever time has decided: a loss, an expiry, the event opening or closing.
    void Refresh();
    void ResetPlayerProgress();
    void Save();
    /// Sends an analytics event, with the event's id and the run added.
    void Log(const std::string& eventName, ColorRaceParameters parameters = {});
    void ReportOpened() { Log(ColorRaceAnalyticsEvents::Open); }
    void ReportImpression() { Log(ColorRaceAnalyticsEvents::Impression); }

    DateTime Now() const { return ctx_->Clock->UtcNow(); }
    static std::int64_t UnixMs(std::int64_t ticks) { return ColorRaceRules::unixMs(ticks); }
    ColorRacePhase Phase() const { return state_.phase; }
    std::string EventId() const { return state_.eventId; }
    int RunIndex() const { return state_.runIndex; }
    int LeagueIndex() const { return state_.leagueIndex; }
    bool EventCompleted() const { return state_.eventCompleted; }
    bool IsAvailable() const { return Phase() != ColorRacePhase::Locked; }
    bool IsRacing() const { return Phase() == ColorRacePhase::Racing; }
    int UnlockLevel() const { return Config().unlockLevel; }
    bool BelowUnlockLevel() const { return ctx_->Profile->CampaignLevel() < UnlockLevel(); }
    bool EventWindowOpen() const;
    /// Also true below the unlock level, so that the player learns of the event.
    bool EntryVisible() const { return IsAvailable() || (EventWindowOpen() && BelowUnlockLevel()); }
    bool WindowClosed() const;
    bool EventEnded() const { return WindowClosed() && !HasUnclaimedReward(); }
    DateTime WindowEndUtc() const { return DateTime::fromTicks(state_.windowEndUtcTicks, DateKind::Utc); }
    TimeSpan TimeRemaining() const;
    bool HasPendingResult() const;
    bool HasUnclaimedReward() const { return Phase() == ColorRacePhase::Claimable; }
    bool RequiresRetry() const { return state_.retryPending || Phase() == ColorRacePhase::RunEnded; }

    bool ResultSeen() const { return state_.resultSeen; }
    bool CohortRevealed() const { return state_.cohortRevealed; }
    bool TutorialSeen() const { return state_.tutorialSeen; }
    void MarkResultSeen() { mark(state_.resultSeen); }
    void MarkCohortRevealed() { mark(state_.cohortRevealed); }
    void MarkTutorialSeen() { mark(state_.tutorialSeen); }

    int PlayerIdentityIndex() const { return state_.playerIdentityIndex; }
    bool HasChosenIdentity() const { return PlayerIdentityIndex() >= 0; }
    void SetPlayerIdentity(int index);

    const ColorRaceConfig& Config() const { return *ctx_->Config; }
    // These pointers may be null, and are good only until the configuration next changes.
    const ColorRaceIdentityPool* IdentityPool() const;
    const ColorRaceLeagueDef* LeagueAt(int index) const { return Config().LeagueAt(index); }
    const ColorRaceLeagueDef* CurrentLeague() const { return LeagueAt(LeagueIndex()); }
    int LeagueCount() const { return Config().LeagueCount(); }
    bool IsLeagueWon(int index) const;
    /// The level to play next.
    int CurrentCampaignLevel() const { return ctx_->LevelData->NextUncompletedLevel(1); }
    /// The category of recorded opponents that suits the player now.
    int CurrentCategory() const;
    int Coins() const { return ctx_->Rewards->Coins(); }
    void OpenStore() { ctx_->Rewards->OpenStore(); }

    /// The opponent clock: real time since the join. It never runs backwards and stops at the window's end.
    std::int64_t IndependentElapsedMs();
    /// The clock that this attempt's opponents are measured against.
    std::int64_t PacingPlayMs();
    /// Saves the opponent clock, so that setting the date back while the game is closed gains nothing.
    void CheckpointOpponentClock();
    void FreezeFinishedOpponents();
    /// Stops the opponents at the window's end; the player may still finish within the grace time.
    void FreezePacingIfWindowClosed();

    // Entering a race (ServiceJoining.cpp).

    /// Starts a first run, a retry or the league of a pending promotion. Too few coins open the store.
    JoinResult TryJoinRun();
    bool EnterNextLeague();
    bool StartFreePurpleReplay();
    /// Makes the retry of that attempt free. Refused when the video was watched for another attempt or too late.
    bool GrantRetryVideoReward(const std::string& eventId, const std::string& attemptId);

    int EntryCost() const;
    bool CanAffordEntry() const { return Coins() >= EntryCost(); }
    /// A promotion has been claimed, and its league not yet entered.
    bool HasPendingPromotion() const;
    bool FirstRetryRVEligible() const;
    bool HasRewardedRetry() const;
    bool CanStartFreePurpleReplay() const;

    // From the first step to the claim (ServiceRacing.cpp).

    void ReportLevelProgress(int levelId, int elapsedMs);
    void ClearLevelProgress();
    /// Call it before the level is marked as completed, or it counts as a replay.
    StepDecision ReportLevelCompleted(int levelId, CompletionKind kind, int playMs, int hintsUsed);
    /// Pays the prize and moves on. Coins that cannot be kept leave everything as it was, and answer `refused`.
    ClaimResult ClaimReward();

    int TargetSteps() const;
    int PlayerSteps() const { return state_.StepCount(); }
    std::string CurrentAttemptId() const { return state_.attemptId; }
    /// The claim that is waiting will promote.
    bool PendingPromotion();
    bool IsUncappedLoss() const { return state_.opponentsCompletedLoss; }
    /// Whether the level-complete screen shows the race.
    bool ShowsStepRow() const;
    StepDecision LastDecision() const { return lastStep_.decision; }
    // Where the player stood just before the last awarded step.
    int LastStepsBefore() const { return lastStep_.stepsBefore; }
    int LastRankBefore() const { return lastStep_.rankBefore; }
    std::int64_t LastPlayMsBefore() const { return lastStep_.playMsBefore; }

    // The board (ServiceStandings.cpp).

    /// The live board, best first. Each call works it out anew.
    std::vector<RacerView> Standings();
    int PlayerRank();
    std::int64_t PlayerCumulativePlayMs() const { return state_.CumulativePlayMs(); }
    int PendingReward() { return RewardForRank(PlayerRank()); }
    int RewardForRank(int rank) const { return Config().RewardFor(LeagueIndex(), rank); }
    ColorRaceProgressContext BuildProgressContext();

    bool HasClaimedStandings() const { return !state_.claimedStandings.empty(); }
    // The board as it was claimed until the next attempt begins, else the live one.
    std::vector<RacerView> BoardStandings() { return HasClaimedStandings() ? state_.claimedStandings : Standings(); }
    int BoardLeagueIndex() const { return HasClaimedStandings() ? state_.claimedLeagueIndex : LeagueIndex(); }
    int BoardTargetSteps() const { return HasClaimedStandings() ? state_.claimedTargetSteps : TargetSteps(); }
    int BoardRewardForRank(int rank) const { return Config().RewardFor(BoardLeagueIndex(), rank); }

    // What the board last showed in this attempt; -1 for nothing.
    int LastSeenSteps() const { return state_.lastSeenSteps; }
    int LastSeenRank() const { return state_.lastSeenRank; }
    bool HasUnseenProgress() const { return LastSeenSteps() >= 0 && LastSeenSteps() < PlayerSteps(); }
    void MarkProgressSeen();

    std::string DescribeOpponentSchedule();
    // These write only while detailed diagnostics are on.
    void LogOpponentProgress(std::string_view reason, bool force);
    void LogOpponentBoardRendered(const std::vector<RacerView>& rows, float pollSeconds);

    // For the developer commands and the scenarios only (dev/ServiceHooks.cpp).

    /// A service beside the game's own.
    static std::unique_ptr<ColorRaceService> DebugCreate(std::shared_ptr<ColorRaceContext> ctx);
    ColorRaceState& DebugState() { return state_; }
    ColorRaceContext& DebugContext() { return *ctx_; }
    IOpponentProvider& DebugProvider() { return *opponents_; }
    const ColorRaceEventWindow& DebugWindow() const { return window_; }
    int DebugInProgressLevelId() const { return inProgressLevelId_; }
    int DebugInProgressMs() const { return inProgressMs_; }
    ColorRaceProgressContext DebugProgressContext() { return BuildProgressContext(); }
    void DebugSave() { Save(); }
    void DebugSetWindowStart(DateTime utc);
    void DebugSetWindowEnd(DateTime utc);
    /// Replaces the player's steps; reaching the target this way does not finish the attempt.
    void DebugSetProgress(int steps, std::int64_t totalPlayMs);
    StepDecision DebugAwardStep(int playMs);
    /// Pins the opponents around the player, and answers the rank that this gave.
    int DebugForceRank(int rank);
    void DebugRebuildCohort();
    void DebugFinishAttempt();
    bool DebugSubmitRecording();
    /// The category that was asked for; -1 without a pack source.
    int DebugRefreshPack();

private:
    struct LastStep {
        StepDecision decision = StepDecision::NoActiveAttempt;
        int stepsBefore = 0;
        int rankBefore = 0;
        std::int64_t playMsBefore = 0;
    };

    void mark(bool& flag);
    void saveAndNotify();
    bool eventOffered() const;
    bool gateOpen() const;
    ColorRacePhase phaseOnOpening() const;
    void SetPhaseIfChanged(ColorRacePhase phase);
    bool withinGrace() const;
    std::int64_t msSinceJoin() const;
    std::string leagueId() const;
    bool targetReached() const { return PlayerSteps() >= TargetSteps(); }

    bool payEntry(int cost);
    void BeginAttempt(const char* retryMethod = "none");
    int BuildSeed() const;
    std::vector<int> BuildLevelSequence(int startLevelId, int count) const;
    void freezePacingModel();
    void freezePlayerPace();
    void buildCohort();

    RaceStep makeStep(int levelId, int playMs) const;
    void AwardStep(int levelId, int playMs, CompletionKind kind);
    void rejectStep(int levelId, StepDecision decision);
    /// Finishes an attempt whose last step was saved just before the game was killed.
    void settleInterruptedFinish();
    void SettleUncappedLoss();
    /// Stops the opponents and leaves the Racing phase. Answers the final rank.
    int settleRank();
    void FinishAttempt();
    void logOutcome(int rank);
    void CloseExpiredAttempt();
    void SubmitRecording();
    ClaimResult advanceAfterClaim(int rank);

    RacerView BuildPlayerView() const;
    OpponentDiagnostics::Moment moment();
    void ResetOpponentDiagnostics() { diagnostics_ = {}; }
    void LogOpponentSelection();

    std::shared_ptr<ColorRaceContext> ctx_;
    std::shared_ptr<IOpponentProvider> opponents_;
    std::shared_ptr<IColorRaceRecordingSink> recordings_;
    ColorRaceState state_;
    ColorRaceEventWindow window_;
    // The level being played moves the opponents of a play-clock attempt. It is never saved.
    int inProgressLevelId_ = -1;
    int inProgressMs_ = 0;
    std::int64_t lastClockSavedMs_ = 0;
    LastStep lastStep_;
    OpponentDiagnostics diagnostics_;
};

}  // namespace pellow
