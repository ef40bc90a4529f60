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
constexpr float TitleHeight = 420;
constexpr float TitleY = 560;
constexpr float LeagueY = 240;
constexpr float TrackY = -60;
constexpr float ProgressY = -310;
constexpr float RetryY = -500;
constexpr float ExitY = -680;

/// Arrives briskly, without swinging past the end.
float landing(float t) {
    return std::min(outBack(t), 1.0F);
}

}  // namespace

void ColorRaceFailPopUp::onCreate() {
    backdrop_ = &raceui::resultBackdrop(node());
    buildHeading();
    track_ = &raceui::block(node(), "Track", TrackY, {}).add<LeagueTrack>();
    cross_ = &kit::picture(track_->node(), "cross", 170).node();

    revealGroup_ = &raceui::block(node(), "Choices", 0, {kit::ContentWidth, 1920});
    progressLabel_ = &kit::label(*revealGroup_, "", kit::TextSize::Body, kit::QuietText);
    progressLabel_->node().setY(ProgressY);
    retryButton_ =
        &kit::button(*revealGroup_, "OnRetryRequested", "Try Again", kit::Green, [this] { answer(RetryRequested); });
    retryButton_->node().setY(RetryY);
    exitButton_ = &kit::button(*revealGroup_, "OnExitRequested", "Exit", kit::Slate, [this] { answer(ExitRequested); });
    exitButton_->node().setY(ExitY);
}

void ColorRaceFailPopUp::buildHeading() {
    title_ = &raceui::block(node(), "Title", TitleY, {kit::ContentWidth, TitleHeight});
    flag_ = &kit::picture(*title_, "race_flag", FlagSize).node().place(Anchor::Top);
    kit::label(*title_, "Race lost", kit::TextSize::Hero, kit::Red.face).node().place(Anchor::Bottom);
    leagueTitle_ = &raceui::block(node(), "LeagueTitle", LeagueY, {760, 150}).add<Image>();
    leagueLabel_ = &kit::label(leagueTitle_->node(), "", kit::TextSize::Heading);
    leagueLabel_->node().stretch({.left = 110, .right = 110, .bottom = 34});
}

// The title keeps to the top and the buttons to the foot: most of the height between goes to a larger flag and the
// rest to the gaps between the parts. Read each frame, for a resize lays nothing out again.
void ColorRaceFailPopUp::lateUpdate() {
    constexpr float FootRoom = raceui::DesignHeight / 2 + ExitY - kit::ButtonHeight / 2;
    const auto [top, foot, growth, gap] = raceui::tallResult(node().height(), FootRoom);
    if (std::abs(top - spread_) < 0.5F) {
        return;
    }
    spread_ = top;
    flag_->setSize({FlagSize + growth, FlagSize + growth});
    title_->setHeight(TitleHeight + growth).setY(TitleY + top - growth / 2);
    leagueTitle_->node().setY(LeagueY + top - growth - gap);
    track_->node().setY(TrackY + top - growth - 2 * gap);
    progressLabel_->node().setY(ProgressY + top - growth - 3 * gap);
    retryButton_->node().setY(RetryY - foot);
    exitButton_->node().setY(ExitY - foot);
}

void ColorRaceFailPopUp::Play() {
    bind();
    setButtons(false);
    stopRoutines();
    start(reveal());
}

void ColorRaceFailPopUp::bind() {
    const ColorRaceService* race = ColorRaceService::find();
    const int failedLeague = race ? race->LeagueIndex() : 0;
    const int steps = race ? race->PlayerSteps() : 0;
    const int target = race ? race->TargetSteps() : 0;
    if (const ColorRaceLeagueDef* league = race ? race->CurrentLeague() : nullptr) {
        leagueLabel_->setText(league->displayName);
        leagueTitle_->setPicture(league->bannerSprite.empty() ? Picture() : Picture::named(league->bannerSprite));
    }
    progressLabel_->setText(target > 0 ? fmt::format("You solved {} of {} levels", steps, target) : "");
    // A loss seen only after its event has closed can no longer be raced again.
    retryButton_->node().setActive(!race || !race->EventEnded());

    track_->showWonBefore(failedLeague);
    const float share = target > 0 ? static_cast<float>(steps) / static_cast<float>(target) : 0;
    track_->setFill(LeagueTrack::fillAfterLoss(failedLeague, share));
    Node* chest = track_->chest(failedLeague);
    cross_->setActive(chest != nullptr);
    if (chest) {
        cross_->setParent(*chest).setOffset({0, -10});
    }
}

void ColorRaceFailPopUp::setButtons(bool interactable) {
    retryButton_->setInteractable(interactable);
    exitButton_->setInteractable(interactable);
}

void ColorRaceFailPopUp::answer(const Signal<>& request) {
    setButtons(false);
    request.emit();
}

Routine ColorRaceFailPopUp::reveal() {
    Node& chests = track_->node().setAlpha(0);
    backdrop_->setAlpha(0);
    revealGroup_->setAlpha(0);
    title_->setScale(0);
    leagueTitle_->node().setScale(0);
    cross_->setScale(0);
    for (Progress t(HeadingGrow); co_await t.step();) {
        backdrop_->setAlpha(t);
        title_->setScale(outBack(t));
        leagueTitle_->node().setScale(outBack(t));
    }
    for (Progress t(ChestGrow); co_await t.step();) {
        chests.setScale(lerp(ChestFrom, 1, landing(t))).setAlpha(t);
    }
    for (Progress t(RevealFade); co_await t.step();) {
        revealGroup_->setAlpha(t);
    }
    co_await waitRealtime(CrossDelay);
    if (cross_->active()) {
        co_await dropCross();
    }
    ReleaseButtons();
}

Routine ColorRaceFailPopUp::dropCross() {
    for (Progress t(CrossDrop); co_await t.step();) {
        cross_->setScale(lerp(CrossFrom, 1, landing(t)));
    }
    for (Progress t(ChestShakeTime); co_await t.step();) {
        cross_->parent()->setRotation(ChestShakeDegrees * wobble(t, 1.5F));
    }
}

}  // namespace pellow
