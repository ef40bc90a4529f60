/*
 * Loads and stores the remembered state of the event as one JSON text, and holds the small
 * operations on it that a race needs. A text is parsed into a default state, refused if its layout
 * or phase is unknown, then migrated and repaired; a refused or unreadable one gives a fresh
 * state. The attempt's members and the event's members share one struct, so ResetAttempt draws the
 * line between them and has to be kept in step with the member list.
 */
#include "colorrace/ColorRaceState.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/DateTime.h"
#include "base/Record.h"

namespace pellow {

namespace {

using Phase = ColorRacePhase;

/// Fills in what versions that knew no attempt ids and no retry flag left out.
void migrate(ColorRaceState& state) {
    // The id is built from saved values alone, so loading the same text twice gives the same id:
    // ticks 5, seed 7 and level 3 give "legacy_5_7_3". Without a join there is no attempt to name,
    // and the id stays empty.
    if (state.attemptId.empty() && state.joinedUtcTicks > 0) {
        state.attemptId = fmt::format("legacy_{}_{}_{}", state.joinedUtcTicks, state.cohortSeed, state.startLevelId);
    }
    const bool idle = state.phase == Phase::Locked || state.phase == Phase::Available;
    // ResetAttempt clears the join time and the opponents, so finding both means that an attempt
    // began and was never reset. With a lost run counted and no claimed board, that attempt ended
    // in a loss: an Available state with runIndex 1, a join time and opponents gets its retry flag
    // here.
    const bool lostLastRun =
        state.runIndex >= 1 && state.joinedUtcTicks >= 1 && !state.opponents.empty() && state.claimedStandings.empty();
    // RunEnded needs no further evidence, because the service sets that phase together with the
    // retry flag.
    if (state.phase == Phase::RunEnded || (idle && lostLastRun)) {
        state.retryPending = true;
    }
}

void bound(std::vector<std::int64_t>& times) {
    // Works in place, so the number and order of the entries stay as saved.
    std::ranges::transform(times, times.begin(), ColorRaceRules::boundedMs);
}

/// Brings values that only damage can cause back to where the rules are safe with them.
void repair(ColorRaceState& state) {
    constexpr int LargestCount = 1'000'000'000;
    // The upper bound leaves room below the int limit, so that later steps such as ++runIndex or
    // leagueIndex + 1 cannot overflow. A saved -5 becomes 0. Members that use -1 as a mark, such
    // as lastSeenRank, must stay out of this list, since the clamp would turn the mark into a real
    // value.
    for (int* count : {&state.runIndex, &state.leagueIndex, &state.claimedLeagueIndex, &state.startLevelId,
                       &state.attemptMaxLead, &state.skipsUsedThisLeague}) {
        *count = std::clamp(*count, 0, LargestCount);
    }
    for (std::int64_t* ticks : {&state.windowStartUtcTicks, &state.windowEndUtcTicks, &state.joinedUtcTicks}) {
        *ticks = std::clamp<std::int64_t>(*ticks, 0, DateTime::MaxTicks);
    }
    for (std::int64_t* ms : {&state.leagueCompleteMs, &state.opponentClockHighWaterMs, &state.pacingFrozenMs}) {
        *ms = ColorRaceRules::boundedMs(*ms);
    }
    bound(state.opponentReleaseMs);
    for (auto& opponent : state.opponents) {
        bound(opponent.revealDueMs);
    }
    // A claimed board shows that the attempt has been paid, so it must not come up for a claim again.
    if (!state.claimedStandings.empty() && (state.phase == Phase::Racing || state.phase == Phase::Claimable)) {
        // No ordinary course leads here: BeginAttempt clears the claimed board before it starts
        // racing, and a claim leaves Claimable once it has filled the board.
        state.phase = Phase::Locked;
    }
}

}  // namespace

// The quoted names are the keys in stored texts, so renaming one cuts the member off from existing
// saves.
void RaceStep::fields(Fields& field) {
    field("levelId", levelId);
    field("completedUtcTicks", completedUtcTicks);
    field("playMs", playMs);
    field("paceRatio", paceRatio);
}

void RacerView::fields(Fields& field) {
    field("displayName", displayName);
    field("avatarId", avatarId);
    field("colorIndex", colorIndex);
    field("steps", steps);
    field("cumulativePlayMs", cumulativePlayMs);
    field("rank", rank);
    field("isPlayer", isPlayer);
}

void OpponentRef::fields(Fields& field) {
    field("sourceUserId", sourceUserId);
    field("sourceRecordingId", sourceRecordingId);
    field("selectionReason", selectionReason);
    field("isRecording", isRecording);
    field("paceBucket", paceBucket);
    field("pace", pace);
    field("frozenStepSeconds", frozenStepSeconds);
    field("revealDueMs", revealDueMs);
    field("extraDelayBudgetMs", extraDelayBudgetMs);
    field("frozenStaggerMin", frozenStaggerMin);
    field("frozenStaggerMax", frozenStaggerMax);
    field("jitterSeed", jitterSeed);
    field("staggerSeed", staggerSeed);
    field("nameIndex", nameIndex);
    field("avatarIndex", avatarIndex);
    field("colorIndex", colorIndex);
}

// A member missing from this list would not survive a restart, so a new member of the struct needs
// its line here as well.
void ColorRaceState::fields(Fields& field) {
    field("schemaVersion", schemaVersion);
    field("eventId", eventId);
    field("runIndex", runIndex);
    field("leagueIndex", leagueIndex);
    field("phase", phase);
    field("windowStartUtcTicks", windowStartUtcTicks);
    field("windowEndUtcTicks", windowEndUtcTicks);
    field("joinedUtcTicks", joinedUtcTicks);
    field("attemptId", attemptId);
    field("entryCostPaid", entryCostPaid);
    field("firstRetryUsed", firstRetryUsed);
    field("rewardedRetryAttemptId", rewardedRetryAttemptId);
    field("startLevelId", startLevelId);
    field("steps", steps);
    field("creditedLevelIds", creditedLevelIds);
    field("attemptLevelIds", attemptLevelIds);
    field("playerIdentityIndex", playerIdentityIndex);
    field("cohortSeed", cohortSeed);
    field("attemptPlayerPace", attemptPlayerPace);
    field("paceSampleCount", paceSampleCount);
    field("attemptPacingVersion", attemptPacingVersion);
    field("opponentsCompletedLoss", opponentsCompletedLoss);
    field("leagueCompleteMs", leagueCompleteMs);
    field("opponentClockHighWaterMs", opponentClockHighWaterMs);
    field("opponentReleaseMs", opponentReleaseMs);
    field("attemptMaxLead", attemptMaxLead);
    field("attemptTarget", attemptTarget);
    field("attemptLeague", attemptLeague);
    field("packVersion", packVersion);
    field("opponents", opponents);
    field("skipsUsedThisLeague", skipsUsedThisLeague);
    field("lastSeenSteps", lastSeenSteps);
    field("lastSeenRank", lastSeenRank);
    field("cohortRevealed", cohortRevealed);
    field("pacingFrozenMs", pacingFrozenMs);
    field("resultSeen", resultSeen);
    field("retryPending", retryPending);
    field("claimedStandings", claimedStandings);
    field("claimedLeagueIndex", claimedLeagueIndex);
    field("claimedTargetSteps", claimedTargetSteps);
    field("leaguesWon", leaguesWon);
    field("tutorialSeen", tutorialSeen);
    field("eventCompleted", eventCompleted);
    field("recentOpponents", recentOpponents);
}

ColorRaceState ColorRaceState::FromJson(std::string_view json) {
    ColorRaceState state;
    try {
        readJsonText(json, ValueRef(state));
    } catch (const JsonError&) {
        // The error may come after some members were already filled in, so the half-read state is
        // dropped rather than returned.
        return {};
    }
    // A stored number can lie outside the enum. The test holds only while Locked is the lowest
    // phase and EventComplete the highest.
    const bool knownPhase = state.phase >= Phase::Locked && state.phase <= Phase::EventComplete;
    if (state.schemaVersion > CurrentSchemaVersion || !knownPhase) {
        return {};
    }
    migrate(state);
    repair(state);
    return state;
}

std::string ColorRaceState::ToJson() const {
    return toJsonText(*this);
}

std::int64_t ColorRaceState::CumulativePlayMs() const {
    // The empty case is caught first because back() on an empty vector is undefined.
    return steps.empty() ? 0 : BuildStepCumulativeMs().back();
}

// Entry i is the play time up to and including step i: steps of 4000, 6000 and 5000 ms give 4000,
// 10000 and 15000. The total is 64 bits wide, so that many int play times can be added up.
std::vector<std::int64_t> ColorRaceState::BuildStepCumulativeMs() const {
    std::vector<std::int64_t> sums;
    std::int64_t total = 0;
    for (const auto& step : steps) {
        total += step.playMs;
        sums.push_back(total);
    }
    return sums;
}

bool ColorRaceState::HasCredited(int levelId) const {
    return std::ranges::find(creditedLevelIds, levelId) != creditedLevelIds.end();
}

void ColorRaceState::MarkCredited(int levelId) {
    // Keeps each level in the list once, in the order of first credit.
    if (!HasCredited(levelId)) {
        creditedLevelIds.push_back(levelId);
    }
}

// BeginAttempt calls this first and then fills the state anew. The attempt's lead, league and
// player pace are not cleared here, because BeginAttempt sets them in each case. The claimed
// league index also stays, but HasPendingPromotion ignores it once the claimed board is gone.
void ColorRaceState::ResetAttempt() {
    joinedUtcTicks = 0;
    attemptId.clear();
    startLevelId = 0;
    steps.clear();
    creditedLevelIds.clear();
    attemptLevelIds.clear();
    cohortSeed = 0;
    paceSampleCount = 0;
    attemptPacingVersion = PacingVersion::Unversioned;
    opponentsCompletedLoss = false;
    // Here and for pacingFrozenMs the mark is -1, because 0 is a valid reading: a frozen time of 0
    // would mean that the opponents stopped at the start.
    leagueCompleteMs = -1;
    opponentClockHighWaterMs = 0;
    opponentReleaseMs.clear();
    attemptTarget = 0;
    packVersion.clear();
    opponents.clear();
    skipsUsedThisLeague = 0;
    lastSeenSteps = -1;
    lastSeenRank = -1;
    cohortRevealed = false;
    pacingFrozenMs = -1;
    resultSeen = false;
    retryPending = false;
    claimedStandings.clear();
    claimedTargetSteps = 0;
}

void ColorRaceState::NoteOpponentsUsed(const std::vector<OpponentRef>& used, int cap) {
    if (used.empty() || cap <= 0) {
        return;
    }
    for (const auto& opponent : used) {
        if (opponent.isRecording && !opponent.sourceUserId.empty()) {
            // Erasing first moves a user met again to the newest end and keeps the list free of
            // duplicates. With a, b, c remembered, a cap of 3 and b and d used, the list becomes
            // a, c, b, d and is then cut to c, b, d.
            std::erase(recentOpponents, opponent.sourceUserId);
            recentOpponents.push_back(opponent.sourceUserId);
        }
    }
    if (std::ssize(recentOpponents) > cap) {
        recentOpponents.erase(recentOpponents.begin(), recentOpponents.end() - cap);
    }
}

int ColorRaceState::RecentIndexOf(std::string_view sourceUserId) const {
    // The qualified name is needed, since the member of the same name hides the free function.
    return pellow::RecentIndexOf(recentOpponents, sourceUserId);
}

// The release times on the opponent clock stay as they were; AwardStep brings that list to the
// step count before it adds to it.
void ColorRaceState::DebugReplaceSteps(std::vector<RaceStep> replacement, std::vector<int> credited) {
    steps = std::move(replacement);
    creditedLevelIds = std::move(credited);
}

int ColorRaceState::recordedOpponentCount() const {
    return static_cast<int>(std::ranges::count(opponents, true, &OpponentRef::isRecording));
}

int RecentIndexOf(const std::vector<std::string>& recent, std::string_view sourceUserId) {
    const auto found = std::ranges::find(recent, sourceUserId);
    // An empty id gives -1 even if the list should hold one. The oldest user is at 0, so a higher
    // result means a more recent meeting.
    return sourceUserId.empty() || found == recent.end() ? -1 : static_cast<int>(found - recent.begin());
}

}  // namespace pellow
