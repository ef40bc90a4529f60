/*
 * Shows a lost race: a heading, the track of leagues with a cross over the failed one's chest, and
 * the choice to retry or exit. Play is the way in: it fills the parts from the race service, locks
 * the buttons and starts the reveal. The reveal brings in heading, track and choices in turn,
 * drops the cross, and releases the buttons last. A tap then locks them again and emits the
 * matching signal.
 */
#include "ui/race/ColorRaceFailPopUp.h"

#include <fmt/format.h>

#include "colorrace/ColorRaceService.h"
#include "ui/race/LeagueTrack.h"
#include "ui/race/Parts.h"
#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr Seconds HeadingGrow = 0.4s;
constexpr Seconds ChestGrow = 0.3s;
constexpr float ChestFrom = 0.7F;
constexpr Seconds RevealFade = 0.25s;
constexpr Seconds CrossDelay = 0.15s;
constexpr Seconds CrossDrop = 0.35s;
constexpr float CrossFrom = 2.6F;
constexpr float ChestShakeDegrees = 14;
constexpr Seconds ChestShakeTime = 0.3s;

constexpr float FlagSize = 280;
constexpr float MostFlag = 640;
/// A quiet glow, not a prize's gold.
constexpr Color RaysColor = kit::QuietText.withAlpha(0.2F);
constexpr float ButtonWidth = 560;

/// Arrives briskly, without swinging past the end.
float landing(float t) {
    // With outBack alone, a value of 1.1 would take the cross from 2.6 to 0.84, smaller than its
    // final size, before it settled at 1.
    return std::min(outBack(t), 1.0F);
}

}  // namespace

// The flag takes the height that the parts leave, so that they keep together from the top and the buttons stand at
// the foot, as a page's parts do.
void ColorRaceFailPopUp::onCreate() {
    backdrop_ = &raceui::resultBackdrop(node());
    Node& column = kit::areaColumn(node().addChild("Page").stretch(), kit::Margin);
    buildHeading(column);
    track_ = &column.addChild("Track").add<LeagueTrack>();
    track_->node().add<KeepSize>();
    cross_ = &kit::picture(track_->node(), "cross", 170).node();

    revealGroup_ = &kit::column(column, kit::Gap).setName("Choices");
    progressLabel_ = &kit::label(*revealGroup_, "", kit::TextSize::Body, kit::QuietText);
    retryButton_ =
        &kit::button(*revealGroup_, "OnRetryRequested", "Try Again", kit::Green, [this] { answer(RetryRequested); });
    exitButton_ = &kit::button(*revealGroup_, "OnExitRequested", "Exit", kit::Slate, [this] { answer(ExitRequested); });
    for (Touchable* button : {retryButton_, exitButton_}) {
        button->node().setWidth(ButtonWidth).add<KeepSize>();
    }
}

void ColorRaceFailPopUp::buildHeading(Node& column) {
    Node& flag =
        raceui::resultStage(column, "race_flag", FlagSize, MostFlag, RaysColor).node().parent()->setName("Flag");
    Node& title = kit::label(column, "Race lost", kit::TextSize::Hero, kit::Red.face).node();
    leagueTitle_ = &column.addChild("LeagueTitle").setSize({760, 150}).add<Image>();
    leagueTitle_->node().add<KeepSize>();
    leagueLabel_ = &kit::label(leagueTitle_->node(), "", kit::TextSize::Heading);
    // Leaves the text 540 of the banner's 760 units in width, and the upper 116 of its 150 in
    // height.
    leagueLabel_->node().stretch({.left = 110, .right = 110, .bottom = 34});
    heading_ = {&flag, &title, &leagueTitle_->node()};
}

void ColorRaceFailPopUp::Play() {
    bind();
    setButtons(false);
    // A reveal still running from an earlier Play would go on changing the same scales and alphas,
    // and could release the buttons early.
    stopRoutines();
    start(reveal());
}

// Works without a race service too: the counts fall to zero, the progress text is empty and
// retrying stays on offer.
void ColorRaceFailPopUp::bind() {
    const ColorRaceService* race = ColorRaceService::find();
    const int failedLeague = race ? race->LeagueIndex() : 0;
    const int steps = race ? race->PlayerSteps() : 0;
    const int target = race ? race->TargetSteps() : 0;
    if (const ColorRaceLeagueDef* league = race ? race->CurrentLeague() : nullptr) {
        leagueLabel_->setText(league->displayName);
        // A league without a banner clears the picture, so that one from an earlier showing does
        // not remain.
        leagueTitle_->setPicture(league->bannerSprite.empty() ? Picture() : Picture::named(league->bannerSprite));
    }
    progressLabel_->setText(target > 0 ? fmt::format("You solved {} of {} levels", steps, target) : "");
    // A loss seen only after its event has closed can no longer be raced again.
    retryButton_->node().setActive(!race || !race->EventEnded());

    track_->showWonBefore(failedLeague);
    // The solved part of the failed league, such as 12 of 40 levels for 0.3; the check keeps a
    // target of zero from dividing.
    const float share = target > 0 ? static_cast<float>(steps) / static_cast<float>(target) : 0;
    track_->setFill(LeagueTrack::fillAfterLoss(failedLeague, share));
    Node* chest = track_->chest(failedLeague);
    cross_->setActive(chest != nullptr);
    if (chest) {
        // The cross becomes the chest's child, so it moves with the chest, and dropCross can reach
        // the chest as its parent.
        cross_->setParent(*chest).setOffset({0, -10});
    }
}

void ColorRaceFailPopUp::setButtons(bool interactable) {
    retryButton_->setInteractable(interactable);
    exitButton_->setInteractable(interactable);
}

void ColorRaceFailPopUp::answer(const Signal<>& request) {
    // Locked before the signal goes out, so a second tap cannot send another request, and whatever
    // a listener does to the buttons stands.
    setButtons(false);
    request.emit();
}

// Takes 0.4 + 0.3 + 0.25 + 0.15 seconds, then 0.65 more for the cross, so the buttons wait about
// 1.75 seconds, or 1.1 without a cross.
Routine ColorRaceFailPopUp::reveal() {
    // All the parts are hidden before the first wait; otherwise the later ones would stand there
    // finished while the heading grows.
    Node& chests = track_->node().setAlpha(0);
    backdrop_->setAlpha(0);
    revealGroup_->setAlpha(0);
    for (Node* part : heading_) {
        part->setScale(0);
    }
    cross_->setScale(0);
    for (Progress t(HeadingGrow); co_await t.step();) {
        backdrop_->setAlpha(t);
        for (Node* part : heading_) {
            part->setScale(outBack(t));
        }
    }
    for (Progress t(ChestGrow); co_await t.step();) {
        chests.setScale(lerp(ChestFrom, 1, landing(t))).setAlpha(t);
    }
    for (Progress t(RevealFade); co_await t.step();) {
        revealGroup_->setAlpha(t);
    }
    co_await waitRealtime(CrossDelay);
    // Without a chest the cross was never moved to one, and its parent could be the whole track,
    // which must not shake.
    if (cross_->active()) {
        co_await dropCross();
    }
    ReleaseButtons();
}

Routine ColorRaceFailPopUp::dropCross() {
    for (Progress t(CrossDrop); co_await t.step();) {
        cross_->setScale(lerp(CrossFrom, 1, landing(t)));
    }
    // Starts once the cross has landed, so the shake reads as its impact.
    for (Progress t(ChestShakeTime); co_await t.step();) {
        cross_->parent()->setRotation(ChestShakeDegrees * wobble(t, 1.5F));
    }
}

}  // namespace pellow
