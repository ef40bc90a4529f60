/*
 * Shows the player's own row after a level and, if the level earned a step, animates it from the
 * earlier standing to the present one. `Bind` reads both from the service and puts the earlier one
 * up; `PlayEarnedStep` then takes it out of `pending_` and starts the routine that counts up.
 */
#include "ui/race/ColorRaceStepRow.h"

#include "colorrace/ColorRaceService.h"
#include "engine/scene/Node.h"
#include "ui/race/RacerRow.h"
#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr Seconds StartDelay = 0.15s;
constexpr Seconds PulseTime = 0.25s;
constexpr Seconds CountTime = 0.45s;
constexpr Seconds RankTime = 0.4s;
constexpr float PulseScale = 1.08F;

}  // namespace

void ColorRaceStepRow::onCreate() {
    row_ = &node().add<RacerRow>(RacerRow::Kind::Own);
}

void ColorRaceStepRow::onDisable() {
    stopRoutines();
    node().setScale(1);
}

bool ColorRaceStepRow::Bind() {
    ColorRaceService* race = ColorRaceService::find();
    if (!race || !race->ShowsStepRow()) {
        return false;
    }
    // Stops a count-up left from an earlier `Bind`, which would go on writing its old numbers over
    // the row, and undoes its scale.
    onDisable();
    if (const ColorRaceLeagueDef* league = race->CurrentLeague()) {
        row_->setPlates(league->ownRankStepSprite, league->ownLevelBarSprite);
        row_->setAccent(league->accentColor);
    }
    present_ = playerAmong(race->Standings());
    pending_.reset();
    if (race->LastDecision() == StepDecision::Awarded) {
        // The name is left out because an own row writes "You" whatever the racer is called.
        pending_ = RacerView{.avatarId = present_.avatarId,
                             .steps = race->LastStepsBefore(),
                             .cumulativePlayMs = race->LastPlayMsBefore(),
                             .rank = race->LastRankBefore()};
    }
    row_->show(pending_.value_or(present_), race->TargetSteps());
    return true;
}

void ColorRaceStepRow::PlayEarnedStep() {
    if (const auto before = std::exchange(pending_, std::nullopt)) {
        start(countUp(*before, present_));
    }
}

// Both standings are copies: the routine outlives the caller's `before`, and a later `Bind`
// overwrites `present_`.
Routine ColorRaceStepRow::countUp(RacerView from, RacerView to) {
    co_await waitRealtime(StartDelay);
    for (Progress t(PulseTime); co_await t.step();) {
        node().setScale(lerp(1, PulseScale, hump(t)));
    }
    node().setScale(1);

    const auto addedMs = static_cast<double>(to.cumulativePlayMs - from.cumulativePlayMs);
    for (Progress t(CountTime); co_await t.step();) {
        row_->showSteps(lerp(static_cast<float>(from.steps), static_cast<float>(to.steps), t));
        // From 60000 to 90000 ms, t = 0.5 shows 75000; the last step has t = 1 and lands on the
        // exact total.
        row_->showTime(from.cumulativePlayMs + static_cast<std::int64_t>(addedMs * t));
    }
    row_->showRank(to.rank);
    if (rankMoved(from.rank, to.rank)) {
        for (Progress t(RankTime); co_await t.step();) {
            row_->flashRank(to.rank < from.rank, t);
        }
    }
}

}  // namespace pellow
