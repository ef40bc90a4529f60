/*
 * Decides in Prepare whether the card shows the race, and keeps the answer in racing_.
 * PlayWhenShown and lateUpdate go by that answer, so without an earlier Prepare no step is played.
 * While the block is up, lateUpdate watches for a loss to the opponents.
 */
#include "ui/race/ColorRaceLevelCompleteRow.h"

#include "colorrace/ColorRaceService.h"
#include "ui/kit/Basics.h"
#include "ui/race/ColorRaceStepRow.h"

namespace pellow {
namespace {

const char* noteFor(StepDecision decision) {
    switch (decision) {
        case StepDecision::SkipNotCounted:
            return "Skipped levels do not count toward Color Race.";
        case StepDecision::Replay:
            return "Replay levels do not count toward Color Race.";
        default:
            return "";
    }
}

}  // namespace

void ColorRaceLevelCompleteRow::onCreate() {
    node().add<Stack>(Axis::Vertical, StackStyle{.spacing = 12, .fill = true, .fit = true});
    rowView_ = &node().spawn<ColorRaceStepRow>("StepRow");
    noProgressNote_ = &kit::label(node(), "", kit::TextSize::Caption, kit::Gold.face);
    node().setActive(false);
}

void ColorRaceLevelCompleteRow::Prepare(bool isCampaignLevel) {
    ColorRaceService* race = isCampaignLevel ? ColorRaceService::find() : nullptr;
    if (race) {
        race->Refresh();
    }
    racing_ = race && rowView_->Bind();
    node().setActive(racing_);
    // A level that counted gives an empty note, and the label is then switched off.
    noProgressNote_->setText(racing_ ? noteFor(race->LastDecision()) : "");
    noProgressNote_->node().setActive(!noProgressNote_->text().empty());
}

void ColorRaceLevelCompleteRow::PlayWhenShown() {
    if (racing_) {
        rowView_->PlayEarnedStep();
    }
}

void ColorRaceLevelCompleteRow::lateUpdate() {
    if (const ColorRaceService* race = ColorRaceService::find(); racing_ && race && race->IsUncappedLoss()) {
        // Only a campaign level can have set racing_, so true repeats the first argument.
        // Listeners hear of it after the block has been updated.
        Prepare(true);
        Withdrawn.emit();
    }
}

}  // namespace pellow
