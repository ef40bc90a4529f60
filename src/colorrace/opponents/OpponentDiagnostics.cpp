/*
 * Renders the state of the opponents as text for the log. `describeSchedule` builds a full report
 * from the given moment alone, while `logProgress` and `logBoard` compare with what they stored on
 * earlier calls and write mainly what changed. Step times are not worked out here: they come from
 * `OpponentSimulator`, so the log follows the same rules as the board. The helpers take a `Moment`
 * and change nothing in it.
 */
#include "colorrace/opponents/OpponentDiagnostics.h"

#include <fmt/format.h>

#include <algorithm>

#include "colorrace/ColorRaceLog.h"
#include "colorrace/opponents/ColorRacePaceEstimator.h"
#include "colorrace/opponents/UncappedOpponentSchedule.h"

namespace pellow {

namespace {

using Moment = OpponentDiagnostics::Moment;

// Measured on the pacing clock, not on the wall clock.
constexpr std::int64_t FullLogIntervalMs = 10'000;

// The Z is a quoted literal and nothing is converted, so the value must already be in UTC.
std::string isoText(DateTime utc) {
    return utc.format("yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'");
}

// Never negative: a release that is already past shows 0 ms remaining.
std::int64_t msBetween(std::int64_t from, std::int64_t to) {
    return std::max<std::int64_t>(0, to - from);
}

std::string_view matchingOf(const ColorRaceState& state) {
    if (state.uncapped()) {
        return "same-league median roles";
    }
    // The same threshold below which `Estimate` returns the neutral pace, so the text tells
    // whether the baseline is really the player's own.
    return state.paceSampleCount >= ColorRacePaceEstimator::MinimumSamples
               ? "personal"
               : "population fallback: fewer than 5 valid samples";
}

// The bucket number has two readings. In an uncapped race it is a role for
// `UncappedOpponentSchedule`; otherwise it is a pace bucket, and whatever is neither fast nor slow
// is shown as normal.
std::string_view roleOf(const ColorRaceState& state, int bucket) {
    if (state.uncapped()) {
        return UncappedOpponentSchedule::RoleName(bucket);
    }
    return bucket == PaceBucket::Fast || bucket == PaceBucket::Slow ? PaceBucket::name(bucket) : "normal";
}

std::string describeAttempt(const Moment& race) {
    const auto& state = race.state;
    const std::string cap = state.uncapped() ? "none" : std::to_string(race.context.maxLeadSteps);
    return fmt::format("[Opponents/selection] event={} run={} league={} ", state.eventId, state.runIndex,
                       state.attemptLeague) +
           fmt::format("attempt={}:{} version={} ", state.cohortSeed, state.joinedUtcTicks,
                       static_cast<int>(state.attemptPacingVersion)) +
           fmt::format("ghosts={} bots={} cap={} target={} ", state.recordedOpponentCount(),
                       state.simulatedOpponentCount(), cap, race.context.targetSteps) +
           fmt::format("baseline={:.4f} samples={} matching={} ", state.attemptPlayerPace, state.paceSampleCount,
                       matchingOf(state)) +
           fmt::format("clockMs={} pack={} UTC={}", race.context.playerPlayMs, state.packVersion, isoText(race.now));
}

std::string describeSlot(const Moment& race, int slot) {
    const auto& opponent = race.state.opponents[slot];
    const std::string name = race.config.identityAt(opponent.nameIndex).displayName;
    // A bot has no source user, so its id is made from the cohort seed and the slot, such as
    // bot:77:2.
    const std::string id =
        opponent.isRecording ? opponent.sourceUserId : fmt::format("bot:{}:{}", race.state.cohortSeed, slot);
    const std::string recording =
        opponent.sourceRecordingId.empty() ? "not available (legacy/no recording)" : opponent.sourceRecordingId;
    return fmt::format("\n  slot={} name={} kind={} ", slot, name, opponent.isRecording ? "ghost" : "bot") +
           fmt::format("id={} recording={} ", id, recording) +
           fmt::format("role={} pace={:.4f} ", roleOf(race.state, opponent.paceBucket), opponent.pace) +
           fmt::format("extraDelayBudgetMs={} reason={}", opponent.extraDelayBudgetMs, opponent.selectionReason);
}

std::string releaseStatus(const Moment& race, int step, std::int64_t release) {
    const std::int64_t clock = race.context.playerPlayMs;
    // `Held` is negative and has to be caught first, or it would pass for a release long past.
    // With a lead of 3, step 8 waits for the player's step 5.
    if (release < 0) {
        return fmt::format("BLOCKED until playerStep={} (no exact ETA)", step - race.context.maxLeadSteps);
    }
    // Freezing matters only to releases still to come; those the clock has reached keep their due
    // time.
    if (race.state.pacingFrozen() && release > clock) {
        return "FROZEN: no further opponent update";
    }
    return fmt::format("dueRaceMs={} remainingMs={}", release, msBetween(clock, release));
}

std::string describeSteps(const Moment& race, const OpponentRef& opponent) {
    // Without frozen steps there are no stored durations from which to rebuild the timeline here.
    if (opponent.frozenStepSeconds.empty()) {
        return " legacy reconstructed timeline; see Describe cohort";
    }
    const auto timeline = OpponentSimulator::FromSteps(opponent, opponent.frozenStepSeconds);
    auto schedule = OpponentSimulator::IndependentSchedule(timeline, race.context);
    // The schedule covers at most the race's target when it is computed, and a stored one has a
    // length of its own. Matching it to the timeline keeps `schedule[i]` in range below; steps
    // beyond the target read as held.
    schedule.resize(timeline.Length(), OpponentSimulator::Held);
    std::string text;
    for (int i = 0; i < timeline.Length(); ++i) {
        const float seconds = timeline.stepSeconds[i];
        std::int64_t extraDelay = 0;
        std::string status = "legacy play clock";
        if (race.context.independentClock) {
            extraDelay = schedule[i] - (i > 0 ? schedule[i - 1] : 0) - UncappedOpponentSchedule::solveMs(seconds);
            status = releaseStatus(race, i + 1, schedule[i]);
        }
        text += fmt::format("\n    step={} durationSec={:.3f} ", i + 1, seconds);
        text += fmt::format("solveCumulativeMs={} extraDelayMs={} {}", timeline.cumulativeMs[i], extraDelay, status);
    }
    return text;
}

// `visible` counts the steps shown and is therefore also the zero-based index of the next one.
std::string nextStepStatus(const Moment& race, const RacerTimeline& timeline, const std::vector<std::int64_t>& schedule,
                           int visible) {
    const auto& context = race.context;
    // Has to come first, as it guards both lookups by `visible` below.
    if (visible >= std::ssize(schedule) || visible >= timeline.Length()) {
        return "finished";
    }
    if (race.state.pacingFrozen() || race.windowClosed) {
        return "FROZEN: result/event end; no next update";
    }
    const std::int64_t release = schedule[visible];
    if (release < 0) {
        const int cap = ColorRaceRules::ApplyLeadCap(context.targetSteps, context.playerSteps, context.maxLeadSteps);
        // With 7 steps visible and a lead of 3, the next is step 8 and waits for the player's step
        // 7 - 3 + 1 = 5, the same number that `releaseStatus` gives.
        return fmt::format("HELD cap={}; waitsPlayerStep={}; ETA=unknown", cap, visible - context.maxLeadSteps + 1);
    }
    // Releases count from the join on the independent clock, the one clock for which `logProgress`
    // gets here, so adding them to the join time gives a date. The minimum keeps that date within
    // what `DateTime` can hold.
    const auto due =
        DateTime::fromTicks(std::min(race.state.joinedUtcTicks + release * TicksPerMillisecond, DateTime::MaxTicks));
    return fmt::format("nextDurationSec={:.3f} dueUTC={} dueRaceMs={} remainingMs={}", timeline.stepSeconds[visible],
                       isoText(due), release, msBetween(context.playerPlayMs, release));
}

void logSlot(const Moment& race, int slot, const RacerTimeline& timeline, int previous, int visible,
             std::string_view reason) {
    const auto& log = ColorRaceLog::instance();
    const auto& context = race.context;
    const std::int64_t clock = context.playerPlayMs;
    const auto schedule = OpponentSimulator::IndependentSchedule(timeline, context);
    log.Write(fmt::format("[Opponents/progress] attempt={} slot={} {}->{}/{} ", race.state.cohortSeed, slot, previous,
                          visible, context.targetSteps) +
              fmt::format("clockMs={} playerSteps={} naturalSteps={} reason={} {} UTC={}", clock, context.playerSteps,
                          OpponentSimulator::NaturalSteps(timeline, clock, context.targetSteps), reason,
                          nextStepStatus(race, timeline, schedule, visible), isoText(race.now)));
    // One line for each step newly shown, and none when the count stayed the same or fell. A step
    // due at 45,000 ms and first seen at 47,500 ms has a lag of 2,500 ms, which shows how late the
    // evaluation came. `visible` was counted on this same schedule, so the index stays within it.
    for (int i = previous; i < visible; ++i) {
        log.Write(
            fmt::format("[Opponents/step] slot={} step={} scheduledRaceMs={} evaluatedRaceMs={} evaluationLagMs={}",
                        slot, i + 1, schedule[i], clock, msBetween(schedule[i], clock)));
    }
}

}  // namespace

std::string OpponentDiagnostics::describeSchedule(const Moment& race) {
    std::string text = describeAttempt(race);
    for (int slot = 0; slot < std::ssize(race.state.opponents); ++slot) {
        text += describeSlot(race, slot) + describeSteps(race, race.state.opponents[slot]);
    }
    return text;
}

void OpponentDiagnostics::logProgress(const Moment& race, std::string_view reason, bool force) {
    const auto& opponents = race.state.opponents;
    if (opponents.empty() || !race.context.independentClock) {
        return;
    }
    bool everySlot = force || race.context.playerPlayMs - lastOpponentLogMs_ >= FullLogIntervalMs;
    // A different number of opponents makes the remembered counts meaningless. They restart at 0,
    // and every slot with frozen steps is written once.
    if (loggedOpponentSteps_.size() != opponents.size()) {
        loggedOpponentSteps_.assign(opponents.size(), 0);
        everySlot = true;
    }
    for (int slot = 0; slot < std::ssize(opponents); ++slot) {
        if (opponents[slot].frozenStepSeconds.empty()) {
            continue;
        }
        const auto timeline = OpponentSimulator::FromSteps(opponents[slot], opponents[slot].frozenStepSeconds);
        // The empty stagger band is never read, since the check above lets only the independent
        // clock through.
        const int visible = OpponentSimulator::VisibleSteps(timeline, race.context, {});
        // The new count is stored whether or not the slot is written, so a move is reported once.
        const int previous = std::exchange(loggedOpponentSteps_[slot], visible);
        if (everySlot || visible != previous) {
            logSlot(race, slot, timeline, previous, visible, reason);
        }
    }
    // Only a full round moves the time stamp. Lines for single moves do not put off the next full
    // one.
    if (everySlot) {
        lastOpponentLogMs_ = race.context.playerPlayMs;
    }
}

void OpponentDiagnostics::logBoard(const Moment& race, const std::vector<RacerView>& rows, float pollSeconds) {
    std::string board;
    for (const auto& row : rows) {
        // The compared text holds names, steps and ranks but no time, so a refresh that changes
        // none of them writes nothing.
        board += fmt::format("{}:{}:rank{};", row.displayName, row.steps, row.rank);
    }
    // Nothing is stored before the first call, and that differs even from an empty board, so the
    // first board is always written.
    if (board == lastRenderedBoard_) {
        return;
    }
    lastRenderedBoard_ = board;
    ColorRaceLog::instance().Write(
        fmt::format("[Opponents/ui] attempt={} renderedUTC={} clockMs={} pollSeconds={:.2f} rows={}",
                    race.state.cohortSeed, isoText(race.now), race.context.playerPlayMs, pollSeconds, board));
}

}  // namespace pellow
