/*
 * Works out entry costs, pack categories, time limits, step credit and ranking from the arguments
 * alone, so the same input gives the same answer and nothing has to be set up first. The caller
 * reads the clock and passes the time in as ticks. A negative cost, grace time or lead counts as
 * zero.
 */
#include "colorrace/ColorRaceRules.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/DateTime.h"
#include "base/Numbers.h"

namespace pellow {

// The table follows the order of the enum, so a phase added or moved there must change here too;
// `at` throws for a value beyond the table.
std::string_view nameOf(ColorRacePhase phase) {
    static constexpr std::array Names = {"Locked",    "Available", "Matchmaking",  "Racing",
                                         "Claimable", "RunEnded",  "EventComplete"};
    return Names.at(static_cast<std::size_t>(phase));
}

std::string_view nameOf(StepDecision decision) {
    static constexpr std::array Names = {"Awarded",         "NoActiveAttempt", "Replay",
                                         "AlreadyCredited", "SkipNotCounted",  "TargetReached"};
    return Names.at(static_cast<std::size_t>(decision));
}

std::string_view PaceBucket::name(int bucket) {
    return bucket == Fast ? "fast" : (bucket == Middle ? "middle" : "slow");
}

namespace ColorRaceRules {

int EntryCostFor(int runIndex, int freeRunsPerEvent, int entryCost) {
    // With one free run, index 0 costs nothing and index 1 pays.
    return runIndex < freeRunsPerEvent ? 0 : std::max(0, entryCost);
}

bool IsPaidPlace(int rank) {
    return rank >= 1 && rank <= PaidPlaces;
}

bool GrantsPromotion(int rank, int stepsCompleted, int targetSteps) {
    return IsPaidPlace(rank) && stepsCompleted >= targetSteps;
}

bool ShouldRecord(int stepsCompleted, int targetSteps) {
    return stepsCompleted >= targetSteps;
}

int CategoryFor(int campaignLevel, int categorySize) {
    // With a size of 50, levels 1 to 50 give 0 and level 51 gives 1. The guard also keeps a size
    // of 0 out of the division.
    return campaignLevel <= 0 || categorySize <= 0 ? 0 : (campaignLevel - 1) / categorySize;
}

float PaceRatio(int playMs, float medianSeconds) {
    return medianSeconds <= 0 ? 1 : static_cast<float>(playMs) / 1000 / medianSeconds;
}

bool WindowOpen(std::int64_t nowTicks, std::int64_t startTicks, std::int64_t endTicks) {
    // The end tick itself is already outside, which agrees with `ColorRaceService::WindowClosed`.
    return nowTicks >= startTicks && nowTicks < endTicks;
}

bool WithinGrace(std::int64_t nowTicks, std::int64_t windowEndTicks, int graceMinutes) {
    return nowTicks - windowEndTicks <= std::max(0, graceMinutes) * TicksPerMinute;
}

// The first check that applies names the reason, so their order matters: a level credited in this
// attempt answers AlreadyCredited even if it is marked as completed by now. With a skip cap of 2,
// two skips can earn steps and the third gets SkipNotCounted.
StepDecision EvaluateCompletion(bool attemptActive, CompletionKind kind, bool levelPreviouslyCompleted,
                                bool alreadyCreditedThisAttempt, int stepsSoFar, int targetSteps,
                                int skipsUsedThisLeague, int skipProgressCap) {
    if (!attemptActive) {
        return StepDecision::NoActiveAttempt;
    }
    if (stepsSoFar >= targetSteps) {
        return StepDecision::TargetReached;
    }
    if (alreadyCreditedThisAttempt) {
        return StepDecision::AlreadyCredited;
    }
    if (kind == CompletionKind::Replay || levelPreviouslyCompleted) {
        return StepDecision::Replay;
    }
    if (kind == CompletionKind::Skipped && skipsUsedThisLeague >= skipProgressCap) {
        return StepDecision::SkipNotCounted;
    }
    return StepDecision::Awarded;
}

int CompareRacers(int stepsA, std::int64_t playMsA, std::int64_t joinedTicksA, int stepsB, std::int64_t playMsB,
                  std::int64_t joinedTicksB) {
    // The steps are swapped, since more of them come first.
    const auto order = std::tie(stepsB, playMsA, joinedTicksA) <=> std::tie(stepsA, playMsB, joinedTicksB);
    // A with 5 steps against B with 3 compares 3 to 5 first and answers -1; 0 needs a tie in all
    // three values.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int ApplyLeadCap(int opponentSteps, int playerSteps, int maxLeadSteps) {
    // The sum is 64 bits wide, so a huge lead cannot overflow it. An opponent with 9 steps,
    // against a player with 4 and a lead of 3, shows 7.
    const std::int64_t cap = std::int64_t{playerSteps} + std::max(0, maxLeadSteps);
    return static_cast<int>(std::min<std::int64_t>(opponentSteps, cap));
}

std::int64_t unixMs(std::int64_t ticks) {
    return ticks <= 0 ? 0 : (ticks - DateTime::unixEpoch().ticks()) / TicksPerMillisecond;
}

std::int64_t boundedMs(std::int64_t ms) {
    constexpr std::int64_t Longest = DateTime::MaxTicks / TicksPerMillisecond;
    return std::clamp(ms, -Longest, Longest);
}

std::int64_t wholeMs(double ms) {
    return boundedMs(truncateToInt64(ms));
}

}  // namespace ColorRaceRules

}  // namespace pellow
