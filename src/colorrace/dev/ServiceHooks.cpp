// The operations of ColorRaceService that only the developer commands and the scenarios call.

#include <algorithm>
#include <limits>

#include "colorrace/ColorRaceService.h"
#include "colorrace/dev/ColorRaceDebugOverrides.h"

namespace pellow {

namespace {

int levelOfStep(const ColorRaceState& state, int index) {
    // Past the end of the stored list, levels count on from the start: with a start of 10 and 3
    // listed ids, index 4 gives 14.
    return index < std::ssize(state.attemptLevelIds) ? state.attemptLevelIds[index] : state.startLevelId + index;
}

int asStepMs(std::int64_t ms) {
    // A step takes at least 1 ms, and the clamp comes before the cast so that a large value cannot
    // wrap.
    return static_cast<int>(std::clamp<std::int64_t>(ms, 1, std::numeric_limits<int>::max()));
}

}  // namespace

std::unique_ptr<ColorRaceService> ColorRaceService::DebugCreate(std::shared_ptr<ColorRaceContext> ctx) {
    return std::make_unique<ColorRaceService>(std::move(ctx));
}

void ColorRaceService::DebugSetWindowStart(DateTime utc) {
    state_.windowStartUtcTicks = utc.ticks();
    Save();
    Refresh();
}

void ColorRaceService::DebugSetWindowEnd(DateTime utc) {
    state_.windowEndUtcTicks = utc.ticks();
    Save();
    Refresh();
}

void ColorRaceService::DebugSetProgress(int steps, std::int64_t totalPlayMs) {
    if (!IsRacing()) {
        return;
    }
    const int count = std::max(0, std::min(steps, TargetSteps()));
    std::vector<RaceStep> replacement;
    std::vector<int> credited;
    std::int64_t leftMs = ColorRaceRules::boundedMs(totalPlayMs);
    for (int i = 0; i < count; ++i) {
        // Levels that are solved already, so that those still to play can earn steps.
        const int solved = state_.startLevelId - 1 - i;
        // With a start level of 2, the first step is credited to level 1; the second would get 0,
        // so it takes the attempt's own level for index 1.
        const int level = solved > 0 ? solved : levelOfStep(state_, i);
        // The last step takes what is left, so the remainder of the division is kept: 10000 ms
        // over 3 steps, if within the bound, gives 3333, 3333 and 3334.
        const int playMs = asStepMs(i == count - 1 ? leftMs : totalPlayMs / count);
        leftMs -= playMs;
        replacement.push_back(makeStep(level, playMs));
        credited.push_back(level);
    }
    state_.DebugReplaceSteps(std::move(replacement), std::move(credited));
    if (state_.onOpponentClock()) {
        // On this clock the progress context hands out these times in place of the step times, so
        // the list is refilled with one per step, all at the present moment.
        state_.opponentReleaseMs.assign(count, IndependentElapsedMs());
    }
    ClearLevelProgress();
    saveAndNotify();
}

StepDecision ColorRaceService::DebugAwardStep(int playMs) {
    if (!IsRacing()) {
        return StepDecision::NoActiveAttempt;
    }
    if (targetReached()) {
        return StepDecision::TargetReached;
    }
    ClearLevelProgress();
    AwardStep(levelOfStep(state_, PlayerSteps()), playMs, CompletionKind::Normal);
    return StepDecision::Awarded;
}

int ColorRaceService::DebugForceRank(int rank) {
    if (state_.opponents.empty()) {
        return PlayerRank();
    }
    std::vector<int> steps;
    std::vector<std::int64_t> playMs;
    for (int place = 1; place <= std::ssize(state_.opponents); ++place) {
        const std::int64_t marginMs = place * 1000;
        if (place < rank) {
            // One more step would pass the target, so once it is reached those ahead draw level
            // and get a shorter time: with the player at 5000 ms, the first two get 4000 and 3000.
            // The pins are fixed numbers and do not follow later progress.
            steps.push_back(targetReached() ? PlayerSteps() : PlayerSteps() + 1);
            playMs.push_back(std::max<std::int64_t>(0, PlayerCumulativePlayMs() - marginMs));
        } else {
            // With the player at 0 steps this is a tie as well, and the longer time is what sets
            // the opponent behind.
            steps.push_back(std::max(0, PlayerSteps() - 1));
            playMs.push_back(PlayerCumulativePlayMs() + marginMs);
        }
    }
    ColorRaceDebugOverrides::instance().Pin(std::move(steps), std::move(playMs));
    Events.StateChanged.emit();
    return PlayerRank();
}

void ColorRaceService::DebugRebuildCohort() {
    if (IsRacing()) {
        buildCohort();
        saveAndNotify();
    }
}

void ColorRaceService::DebugFinishAttempt() {
    if (IsRacing()) {
        FinishAttempt();
    }
}

bool ColorRaceService::DebugSubmitRecording() {
    SubmitRecording();
    // Tells whether the attempt has steps to send, not whether the sending worked.
    return PlayerSteps() > 0;
}

int ColorRaceService::DebugRefreshPack() {
    if (!ctx_->OpponentPacks) {
        return -1;
    }
    // A pack size of 0 or less in the config still asks for one.
    ctx_->OpponentPacks->RequestRefresh(CurrentCategory(), std::max(1, Config().packSize));
    return CurrentCategory();
}

}  // namespace pellow
