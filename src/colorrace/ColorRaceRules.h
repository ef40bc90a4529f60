#pragma once

#include <cstdint>
#include <string_view>

namespace pellow {

enum class ColorRacePhase {
    Locked,         ///< The event is not open to this player now.
    Available,      ///< The player may join.
    Matchmaking,    ///< Lasts only inside a join, and is never saved.
    Racing,         ///< An attempt is running.
    Claimable,      ///< A paid place waits for its claim.
    RunEnded,       ///< The next join is a retry.
    EventComplete,  ///< The last league has been won.
};

enum class JoinResult { Started, NotAvailable, AlreadyRacing, InsufficientCoins, NoEligibleLevels };
enum class CompletionKind { Normal, Replay, Skipped };
enum class StepDecision { Awarded, NoActiveAttempt, Replay, AlreadyCredited, SkipNotCounted, TargetReached };

std::string_view nameOf(ColorRacePhase phase);
std::string_view nameOf(StepDecision decision);

/// How the opponents of an attempt move. It is frozen at the join.
enum class PacingVersion {
    Unversioned,       ///< Saved before the models were frozen: the play clock, under the configuration's current cap.
    PlayClock,         ///< Opponents move only while the player plays, and never far ahead.
    IndependentClock,  ///< Opponents move with real time, and never far ahead.
    Uncapped,          ///< Opponents move with real time and wait for nobody.
};

/// The three speeds that the population is sorted into.
namespace PaceBucket {
inline constexpr int Fast = 0;
inline constexpr int Middle = 1;
inline constexpr int Slow = 2;

/// "fast", "middle", and "slow" for anything else.
std::string_view name(int bucket);
}  // namespace PaceBucket

/// The rules of the event that need no state.
namespace ColorRaceRules {

inline constexpr int PaidPlaces = 3;

int EntryCostFor(int runIndex, int freeRunsPerEvent, int entryCost);
bool IsPaidPlace(int rank);
bool GrantsPromotion(int rank, int stepsCompleted, int targetSteps);
bool ShouldRecord(int stepsCompleted, int targetSteps);
/// Which pack of recorded opponents serves a campaign level.
int CategoryFor(int campaignLevel, int categorySize);
/// A level's time as a multiple of its median; 1 when the level has none.
float PaceRatio(int playMs, float medianSeconds);
bool WindowOpen(std::int64_t nowTicks, std::int64_t startTicks, std::int64_t endTicks);
/// Before the window's end, or at most the grace time after it.
bool WithinGrace(std::int64_t nowTicks, std::int64_t windowEndTicks, int graceMinutes);
StepDecision EvaluateCompletion(bool attemptActive, CompletionKind kind, bool levelPreviouslyCompleted,
                                bool alreadyCreditedThisAttempt, int stepsSoFar, int targetSteps,
                                int skipsUsedThisLeague, int skipProgressCap);
/// Negative when A ranks before B: more steps first, then less play time, then the earlier join.
int CompareRacers(int stepsA, std::int64_t playMsA, std::int64_t joinedTicksA, int stepsB, std::int64_t playMsB,
                  std::int64_t joinedTicksB);
/// As many of an opponent's steps as the lead cap lets it show.
int ApplyLeadCap(int opponentSteps, int playerSteps, int maxLeadSteps);

/// Whole milliseconds since 1970; 0 for a time that was never set.
std::int64_t unixMs(std::int64_t ticks);
/// Holds a duration within the length of the calendar, so that a few of them can be added without overflow whatever
/// the remote tuning or a stored file says.
std::int64_t boundedMs(std::int64_t ms);
/// Truncates toward zero, within the same bounds.
std::int64_t wholeMs(double ms);

}  // namespace ColorRaceRules

}  // namespace pellow
