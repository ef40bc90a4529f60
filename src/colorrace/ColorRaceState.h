#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "colorrace/ColorRaceRules.h"

namespace pellow {

class Fields;

/// One level that counted.
struct RaceStep {
    int levelId = 0;
    std::int64_t completedUtcTicks = 0;
    int playMs = 0;
    float paceRatio = 0;

    void fields(Fields& field);
};

/// One row of the board.
struct RacerView {
    std::string displayName;
    std::string avatarId;
    int colorIndex = 0;
    int steps = 0;
    std::int64_t cumulativePlayMs = 0;
    /// 1 is first; no rank is shared.
    int rank = 0;
    bool isPlayer = false;

    bool operator==(const RacerView&) const = default;
    void fields(Fields& field);
};

/// One opponent of an attempt, frozen at the join. Where it stands at any moment follows from this alone.
struct OpponentRef {
    // Whose run it replays; empty for a simulated opponent.
    std::string sourceUserId;
    std::string sourceRecordingId;
    std::string selectionReason;
    bool isRecording = false;
    /// A PaceBucket, or under uncapped pacing the role from 0 to 3.
    int paceBucket = 0;
    float pace = 0;
    /// The time it needs for each step. Empty in old saves.
    std::vector<float> frozenStepSeconds;
    /// Uncapped pacing only: when each step shows, on the opponent clock.
    std::vector<std::int64_t> revealDueMs;
    /// Uncapped pacing only: the waiting time that is spread over the steps.
    std::int64_t extraDelayBudgetMs = 0;
    float frozenStaggerMin = 0;
    float frozenStaggerMax = 0;
    int jitterSeed = 0;
    int staggerSeed = 0;
    // Its identity in the pool; all three are the same.
    int nameIndex = 0;
    int avatarIndex = 0;
    int colorIndex = 0;

    bool operator==(const OpponentRef&) const = default;
    void fields(Fields& field);
};

/// Everything the event remembers about the player. It is stored whole, as one JSON text.
struct ColorRaceState {
    static constexpr int CurrentSchemaVersion = 1;

    int schemaVersion = CurrentSchemaVersion;
    std::string eventId;
    /// How many runs of this event ended outside the paid places.
    int runIndex = 0;
    int leagueIndex = 0;
    ColorRacePhase phase = ColorRacePhase::Locked;
    std::int64_t windowStartUtcTicks = 0;
    std::int64_t windowEndUtcTicks = 0;
    std::int64_t joinedUtcTicks = 0;
    std::string attemptId;
    bool entryCostPaid = false;
    bool firstRetryUsed = false;
    /// The attempt whose retry a rewarded video has paid for.
    std::string rewardedRetryAttemptId;
    int startLevelId = 0;
    std::vector<RaceStep> steps;
    std::vector<int> creditedLevelIds;
    /// The levels that the opponents play: the next unsolved ones at the join.
    std::vector<int> attemptLevelIds;
    int playerIdentityIndex = -1;
    int cohortSeed = 0;
    float attemptPlayerPace = 1;
    int paceSampleCount = 0;
    PacingVersion attemptPacingVersion = PacingVersion::Unversioned;
    /// Three opponents finished before the player did.
    bool opponentsCompletedLoss = false;
    /// When the player reached the target, on the opponent clock; -1 before that.
    std::int64_t leagueCompleteMs = -1;
    std::int64_t opponentClockHighWaterMs = 0;
    /// When the player earned each step, on the opponent clock.
    std::vector<std::int64_t> opponentReleaseMs;
    int attemptMaxLead = 0;
    int attemptTarget = 0;
    int attemptLeague = 0;
    std::string packVersion;
    std::vector<OpponentRef> opponents;
    int skipsUsedThisLeague = 0;
    int lastSeenSteps = -1;
    int lastSeenRank = -1;
    bool cohortRevealed = false;
    /// The reading of the pacing clock at which the opponents stopped; -1 while they run.
    std::int64_t pacingFrozenMs = -1;
    bool resultSeen = false;
    bool retryPending = false;
    /// The board as it was at the last claim, until the next attempt begins.
    std::vector<RacerView> claimedStandings;
    int claimedLeagueIndex = 0;
    int claimedTargetSteps = 0;
    std::deque<bool> leaguesWon;
    bool tutorialSeen = false;
    bool eventCompleted = false;
    /// The users whose recordings were met lately, oldest first.
    std::vector<std::string> recentOpponents;

    /// Repairs an older or damaged text. One that is empty, unreadable or of a later layout gives a fresh state.
    static ColorRaceState FromJson(std::string_view json);
    std::string ToJson() const;

    int StepCount() const { return static_cast<int>(steps.size()); }
    std::int64_t CumulativePlayMs() const;
    /// The play time after each step.
    std::vector<std::int64_t> BuildStepCumulativeMs() const;
    bool HasCredited(int levelId) const;
    void MarkCredited(int levelId);
    void AppendStep(const RaceStep& step) { steps.push_back(step); }
    /// Clears what belongs to the attempt, and keeps what belongs to the event.
    void ResetAttempt();
    /// Remembers the users behind the recordings of a cohort, and forgets the oldest beyond `cap`.
    void NoteOpponentsUsed(const std::vector<OpponentRef>& used, int cap);
    int RecentIndexOf(std::string_view sourceUserId) const;
    void DebugReplaceSteps(std::vector<RaceStep> replacement, std::vector<int> credited);

    /// Whether the opponents move with real time rather than with the player's play time.
    bool onOpponentClock() const { return attemptPacingVersion >= PacingVersion::IndependentClock; }
    bool uncapped() const { return attemptPacingVersion >= PacingVersion::Uncapped; }
    bool pacingFrozen() const { return pacingFrozenMs >= 0; }
    int recordedOpponentCount() const;
    int simulatedOpponentCount() const { return static_cast<int>(opponents.size()) - recordedOpponentCount(); }

    void fields(Fields& field);
};

/// The position of a user among those met lately; -1 when absent or empty.
int RecentIndexOf(const std::vector<std::string>& recent, std::string_view sourceUserId);

}  // namespace pellow
