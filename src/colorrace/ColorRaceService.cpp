/*
 * Creates and replaces the game's service, moves it between phases and runs the opponent clock.
 * `SetEventWindow` ties the saved state to an event and ends in `Refresh`, which settles what time
 * has decided and then opens or locks the event. Both work on the one state, which is written to
 * storage as a whole. The opponent clock is a high-water mark in that state, so reading it can
 * change what the next save writes.
 */
#include "colorrace/ColorRaceService.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "colorrace/ColorRaceCore.h"
#include "colorrace/opponents/RecordedOpponentProvider.h"

namespace pellow {

namespace {

using enum ColorRacePhase;

// `Refresh` is called often; this spaces out the writes it makes just to keep the opponent clock.
constexpr std::int64_t CheckpointIntervalMs = 10'000;

// Runs inside the constructor's initializer list, so a bad context throws before another member
// dereferences it. The first text is the one reported for a null context.
std::shared_ptr<ColorRaceContext> validated(std::shared_ptr<ColorRaceContext> ctx) {
    std::string error = "A context is required.";
    if (!ctx || !ctx->Validate(error)) {
        throw std::invalid_argument(error);
    }
    return ctx;
}

// A provider given in the context wins over recorded packs, and packs win over pure simulation.
std::shared_ptr<IOpponentProvider> providerFor(const ColorRaceContext& ctx) {
    if (ctx.Opponents) {
        return ctx.Opponents;
    }
    if (ctx.OpponentPacks) {
        return std::make_shared<RecordedOpponentProvider>(ctx.Config, ctx.LevelData, ctx.OpponentPacks);
    }
    return std::make_shared<SimulatedOpponentProvider>(ctx.Config, ctx.LevelData);
}

}  // namespace

void ColorRaceService::Initialize(std::shared_ptr<ColorRaceContext> ctx) {
    // A null context passes this check and makes the constructor throw. That happens before the
    // assignment, so the old service stays in place.
    if (std::string error; ctx && !ctx->Validate(error)) {
        logError("[ColorRace] Not initialised: {}", error);
        return;
    }
    // The old service takes its listeners with it.
    ColorRaceCore::instance().service_ = std::make_unique<ColorRaceService>(std::move(ctx));
}

void ColorRaceService::Shutdown() {
    if (auto* core = ColorRaceCore::find()) {
        core->service_.reset();
    }
}

ColorRaceService& ColorRaceService::instance() {
    auto* service = find();
    if (!service) {
        throwMissingInstance(typeid(ColorRaceService*));
    }
    return *service;
}

// Null both before the core exists and while it holds no service.
ColorRaceService* ColorRaceService::find() {
    auto* core = ColorRaceCore::find();
    return core ? core->service_.get() : nullptr;
}

// Members are initialised in the order the class declares them: `ctx_` must come before those that
// read it, and `state_` before the saved clock. The window starts out empty, so the event is not
// offered until `SetEventWindow` is called.
ColorRaceService::ColorRaceService(std::shared_ptr<ColorRaceContext> ctx)
    : ctx_(validated(std::move(ctx))),
      opponents_(providerFor(*ctx_)),
      recordings_(ctx_->Recordings ? ctx_->Recordings : std::make_shared<NullRecordingSink>()),
      state_(ColorRaceState::FromJson(ctx_->Storage->Load())),
      lastClockSavedMs_(state_.opponentClockHighWaterMs) {}

void ColorRaceService::SetEventWindow(const ColorRaceEventWindow& window) {
    window_ = window;
    // A window that is not valid leaves the saved state alone, but `eventOffered` then answers
    // false and `Refresh` tries to lock the event.
    if (window.IsValid()) {
        // The same id with new times keeps the progress, so an event can be extended while it
        // runs.
        if (window.eventId != state_.eventId) {
            // The new state is complete before it is assigned, so the two fields carried over are
            // still read from the old one.
            state_ = ColorRaceState{.eventId = window.eventId,
                                    .tutorialSeen = state_.tutorialSeen,
                                    .recentOpponents = state_.recentOpponents};
        }
        state_.windowStartUtcTicks = window.startUtc.ticks();
        state_.windowEndUtcTicks = window.endUtc.ticks();
        state_.leaguesWon.resize(LeagueCount());
        Save();
    }
    Refresh();
}

void ColorRaceService::Refresh() {
    // This comes first so that an attempt whose last step is already saved is finished, not closed
    // as expired below. Racing is asked again at later steps because settling can end the attempt.
    settleInterruptedFinish();
    SettleUncappedLoss();
    if (IsRacing() && state_.onOpponentClock()) {
        if (IndependentElapsedMs() - lastClockSavedMs_ >= CheckpointIntervalMs) {
            CheckpointOpponentClock();
        }
        LogOpponentProgress("tick", false);
    }
    FreezePacingIfWindowClosed();
    // Within the grace time a running attempt falls through to the Locked request, which
    // `SetPhaseIfChanged` refuses while racing.
    if (IsRacing() && WindowClosed() && !withinGrace()) {
        CloseExpiredAttempt();
    } else if (!gateOpen()) {
        SetPhaseIfChanged(Locked);
    } else if (Phase() == Locked) {
        SetPhaseIfChanged(phaseOnOpening());
    }
}

bool ColorRaceService::eventOffered() const {
    return Config().eventEnabled && window_.IsValid() && (!ctx_->EventAccess || ctx_->EventAccess());
}

bool ColorRaceService::gateOpen() const {
    return EventWindowOpen() && !BelowUnlockLevel() && ctx_->LevelData->HasUncompletedLevels();
}

// Rebuilds the phase that locking overwrote: a pending retry returns to RunEnded, and a fully
// claimed last league to EventComplete.
ColorRacePhase ColorRaceService::phaseOnOpening() const {
    if (state_.retryPending) {
        return RunEnded;
    }
    const bool lastLeagueClaimed = state_.eventCompleted && state_.resultSeen && LeagueIndex() == LeagueCount() - 1 &&
                                   LeagueIndex() == state_.claimedLeagueIndex && targetReached();
    return lastLeagueClaimed ? EventComplete : Available;
}

void ColorRaceService::SetPhaseIfChanged(ColorRacePhase phase) {
    // An unclaimed reward is never hidden, a result waits until it is seen, and a running attempt ends only by
    // finishing or expiring.
    const bool refused = phase == Phase() || Phase() == Claimable || (HasPendingResult() && phase == Locked) ||
                         (Phase() == Racing && phase == Locked) || (Phase() == EventComplete && phase == Available);
    // A new event still gets out of a refused phase, because `SetEventWindow` replaces the whole
    // state without asking here.
    if (!refused) {
        state_.phase = phase;
        saveAndNotify();
    }
}

void ColorRaceService::ResetPlayerProgress() {
    state_ = {};
    // `SetEventWindow` sizes this list for a valid window only, so it is done here as well.
    state_.leaguesWon.resize(LeagueCount());
    ClearLevelProgress();
    lastClockSavedMs_ = 0;
    lastStep_ = {};
    ResetOpponentDiagnostics();
    ctx_->Storage->Clear();
    // The id is empty by now, so a valid window counts as a new event. Unlike a real change of
    // event, the tutorial flag and the recent opponents are gone too.
    SetEventWindow(window_);
    saveAndNotify();
}

void ColorRaceService::Save() {
    ctx_->Storage->Save(state_.ToJson());
}

void ColorRaceService::saveAndNotify() {
    // Saved before the signal, since a listener may call back into the service.
    Save();
    Events.StateChanged.emit();
}

// Writes on the first call only, and does not raise `StateChanged`.
void ColorRaceService::mark(bool& flag) {
    if (!flag) {
        flag = true;
        Save();
    }
}

void ColorRaceService::Log(const std::string& eventName, ColorRaceParameters parameters) {
    if (ctx_->Analytics) {
        parameters[ColorRaceAnalyticsParams::EventId] = state_.eventId;
        parameters[ColorRaceAnalyticsParams::RunIndex] = state_.runIndex;
        ctx_->Analytics->Log(eventName, parameters);
    }
}

bool ColorRaceService::EventWindowOpen() const {
    return eventOffered() &&
           ColorRaceRules::WindowOpen(Now().ticks(), state_.windowStartUtcTicks, state_.windowEndUtcTicks);
}

bool ColorRaceService::WindowClosed() const {
    // An end of 0 means that no window was ever set, which does not count as closed.
    return state_.windowEndUtcTicks > 0 && Now().ticks() >= state_.windowEndUtcTicks;
}

bool ColorRaceService::withinGrace() const {
    return ColorRaceRules::WithinGrace(Now().ticks(), state_.windowEndUtcTicks, Config().graceMinutes);
}

TimeSpan ColorRaceService::TimeRemaining() const {
    return std::max(WindowEndUtc() - Now(), TimeSpan::zero());
}

bool ColorRaceService::HasPendingResult() const {
    return !state_.resultSeen && (Phase() == Claimable || Phase() == RunEnded);
}

void ColorRaceService::SetPlayerIdentity(int index) {
    if (index != state_.playerIdentityIndex) {
        state_.playerIdentityIndex = index;
        saveAndNotify();
    }
}

const ColorRaceIdentityPool* ColorRaceService::IdentityPool() const {
    return Config().identityPool ? &*Config().identityPool : nullptr;
}

bool ColorRaceService::IsLeagueWon(int index) const {
    return index >= 0 && index < std::ssize(state_.leaguesWon) && state_.leaguesWon[index];
}

int ColorRaceService::CurrentCategory() const {
    return ColorRaceRules::CategoryFor(ctx_->Profile->CampaignLevel(), Config().categorySize);
}

std::string ColorRaceService::leagueId() const {
    const auto* league = CurrentLeague();
    return league ? league->leagueId : "?";
}

std::int64_t ColorRaceService::msSinceJoin() const {
    // A device date set to before the join gives 0, not a negative time.
    return std::max<std::int64_t>(0, (Now().ticks() - state_.joinedUtcTicks) / TicksPerMillisecond);
}

std::int64_t ColorRaceService::IndependentElapsedMs() {
    // With a mark of 60,000, setting the date back so that 20,000 ms seem to have passed still
    // gives 60,000. If the window ends 50,000 ms after the join, the limit below brings it to
    // 50,000. The mark changes in memory here; a later save keeps it.
    std::int64_t clock = std::max(state_.opponentClockHighWaterMs, msSinceJoin());
    if (state_.windowEndUtcTicks > 0) {
        const std::int64_t untilEnd = (state_.windowEndUtcTicks - state_.joinedUtcTicks) / TicksPerMillisecond;
        clock = std::min(clock, std::max<std::int64_t>(0, untilEnd));
    }
    state_.opponentClockHighWaterMs = clock;
    return clock;
}

std::int64_t ColorRaceService::PacingPlayMs() {
    if (state_.pacingFrozen()) {
        return state_.pacingFrozenMs;
    }
    // On the play clock, 80,000 ms of credited play and 5,000 ms in the current level give 85,000.
    return state_.onOpponentClock() ? IndependentElapsedMs() : state_.CumulativePlayMs() + inProgressMs_;
}

void ColorRaceService::CheckpointOpponentClock() {
    if (!state_.onOpponentClock()) {
        return;
    }
    // A frozen clock is not advanced, but the state is still saved.
    if (!state_.pacingFrozen()) {
        IndependentElapsedMs();
    }
    lastClockSavedMs_ = state_.opponentClockHighWaterMs;
    Save();
}

void ColorRaceService::FreezeFinishedOpponents() {
    if (state_.onOpponentClock()) {
        // Calling this twice is harmless, since a frozen clock answers its frozen value. It does
        // not save; that is left to the caller.
        state_.pacingFrozenMs = PacingPlayMs();
    }
}

void ColorRaceService::FreezePacingIfWindowClosed() {
    if (!state_.pacingFrozen() && IsRacing() && WindowClosed()) {
        // Freezes both kinds of clock, so play during the grace time moves no opponent. For
        // real-time opponents a late call gives the same value, because their clock already stops
        // at the window's end.
        state_.pacingFrozenMs = PacingPlayMs();
        Save();
    }
}

}  // namespace pellow
