// What the opt-in screen looks like.

#include "ui/race/AvatarPicker.h"
#include "ui/race/ColorRaceDialogFitter.h"
#include "ui/race/ColorRaceOptInScreen.h"
#include "ui/race/Parts.h"
#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr float PanelWidth = 960;
/// The room the dialogs may take: the card, with the close button that stands out of its corner by less than 30 at
/// each side, and the tallest of them. The fitter shrinks them only where the window has less.
constexpr Vec2 DesignSize{PanelWidth + 2 * 30, 1700};
// Three chips and two gaps make 3 * 268 + 2 * 18 = 840, which fits within the panel's 960.
constexpr Vec2 LeagueSize{268, 270};
constexpr float LeagueGap = 18;
/// Dark enough for the coin counter to lie over Home's.
constexpr float BackdropAlpha = 0.95F;
constexpr float ShakeDistance = 24;
constexpr float ShakeCycles = 3;
constexpr Seconds ShakeTime = 0.32s;
constexpr float NoticePulseScale = 1.18F;
constexpr Seconds NoticePulseTime = 0.34s;

// The node starts inactive, and `showDialog` later activates the one dialog that is wanted.
ColorRaceDialogFitter* addFitter(Node& screen, std::string name) {
    auto& fitter =
        raceui::block(screen, std::move(name), 0, {1080, 1920}).setActive(false).add<ColorRaceDialogFitter>();
    // The bounds come to 1020 by 1700 around the middle, a little less than the node's own 1080 by
    // 1920.
    fitter.designBounds = Rect::around({}, DesignSize);
    return &fitter;
}

/// The three dialogs share the screen's backdrop.
kit::Dialog fittedDialog(ColorRaceDialogFitter& fitter, std::string title) {
    const kit::Dialog dialog = kit::dialog(fitter.node(), std::move(title), kit::Violet, PanelWidth);
    dialog.backdrop.node().setActive(false);
    return dialog;
}

}  // namespace

// All three dialogs are built at once, whichever is shown first, because `showDialog` goes through
// all three pointers without a null check.
void ColorRaceOptInScreen::build() {
    kit::backdrop(node(), kit::DimColor.withAlpha(BackdropAlpha));
    buildOptIn();
    buildAvatarDialog();
    buildReplayDialog();
    coins_ = &kit::coinCounter(node());
    coins_->node().setActive(false);
}

void ColorRaceOptInScreen::buildOptIn() {
    dialog_ = addFitter(node(), "OptIn");
    const kit::Dialog dialog = fittedDialog(*dialog_, raceui::EventName);
    panel_ = &dialog.panel;
    kit::closeButton(dialog, "OnBtnBack", [this] { OnBtnBack(); });

    hero_ = &raceui::block(dialog.body, "Hero", 0, {0, 340}).add<Image>().setRadius(kit::Corner);
    timerLabel_ = &raceui::timerChip(dialog.body);
    // This text and the unlock label are created empty and kept as members, since their wording is
    // not part of the layout.
    objectiveLabel_ = &kit::paragraph(dialog.body, "", 44).setRich();
    buildLeagues(dialog.body);
    unlockLabel_ = &kit::label(dialog.body, "", kit::TextSize::Body, kit::Gold.face);
    // Start and Play Again are both built here; the layout does not choose between them.
    startButton_ = &kit::button(dialog.body, "OnStartClick", "Start", kit::Green, [this] { OnStartClick(); });
    retryButton_ = &kit::button(dialog.body, "OnRetryClick", "Play Again", kit::Green, [this] { OnRetryClick(); });
}

void ColorRaceOptInScreen::buildLeagues(Node& body) {
    Node& panel = kit::row(body, LeagueSize.y, LeagueGap);
    for (int i = 0; i < raceui::LeagueSlots; ++i) {
        Node& chip = kit::well(panel).node().setName("League").setSize(LeagueSize);
        // The picture is looked up once, when the screen is built, and always in its closed form.
        // A league that names no chest gets "chest_closed".
        Node& chest = kit::picture(chip, raceui::chestPicture(i, false), 170).node().setY(48);
        // A long name takes two lines rather than shrink.
        Text& label = kit::label(chip, "", kit::TextSize::Caption).setWrap();
        label.node().dockBottom(80, 8, 6);
        // Chips are stored in league order, so the index is the league's number. The tick is a
        // child of the chest and sits on the chest's corner, not the chip's.
        leagueChips_.push_back({&chip, &label, &raceui::tickMark(chest)});
    }
}

// Unlike the other two dialogs, this one has no close button: Continue is the only button the
// layout puts below the tiles.
void ColorRaceOptInScreen::buildAvatarDialog() {
    avatarDialog_ = addFitter(node(), "Avatars");
    Node& body = fittedDialog(*avatarDialog_, "Choose your racer").body;
    kit::paragraph(body, "This is how you appear on the board.", kit::TextSize::Small, kit::QuietText);
    avatars_ = &body.spawn<AvatarPicker>("Tiles");
    kit::button(body, "OnAvatarContinueClick", "Continue", kit::Green, [this] { OnAvatarContinueClick(); });
}

void ColorRaceOptInScreen::buildReplayDialog() {
    replayDialog_ = addFitter(node(), "Replay");
    const kit::Dialog dialog = fittedDialog(*replayDialog_, raceui::EventName);
    kit::closeButton(dialog, "OnBtnBack", [this] { OnBtnBack(); });

    Node& trophy = raceui::block(dialog.body, "Trophy", 0, {0, 400});
    // The rays are added before the cup so that the cup lies over them.
    kit::picture(trophy, "rays", 480).setColor(kit::Gold.face.withAlpha(0.5F));
    kit::picture(trophy, "cup", 320);
    kit::label(dialog.body, "You won every league!", kit::TextSize::Heading, kit::Gold.face);
    kit::paragraph(dialog.body, "Race the last league again for free, and win its prizes once more.", 44);
    replayTimerLabel_ = &raceui::timerChip(dialog.body);
    replayButton_ = &kit::button(dialog.body, "OnReplayClick", "Replay", kit::Green, [this] { OnReplayClick(); });
}

// `shown` has to be one of the three dialogs, as the loop compares addresses: it activates the
// match and hides the others.
void ColorRaceOptInScreen::showDialog(ColorRaceDialogFitter& shown, bool animate) {
    for (ColorRaceDialogFitter* dialog : {dialog_, avatarDialog_, replayDialog_}) {
        dialog->node().setActive(dialog == &shown);
    }
    // The screen's node is put at rest, at scale 1 and x 0, and its tweens are cancelled;
    // otherwise the screen's own motion would be multiplied into the dialog's pop-in. Without
    // animation the screen's tweens are left alone.
    if (animate) {
        // The dialog pops in by itself, in place of the whole screen.
        cancelTweens(node().setScale(1).setX(0));
        shown.PlayPopIn();
    } else {
        shown.ShowImmediately();
    }
}

// Answers a refused tap in two parts, one after the other: the panel shakes, then the unlock
// notice swells once to draw the eye to the reason.
Routine ColorRaceOptInScreen::refuse() {
    for (Progress t(ShakeTime); co_await t.step();) {
        // Each step sets the position outright, so nothing adds up. At t = 1/12 the swing is 11/12
        // of 24, or 22 units; at t = 1 the factor 1 - t is 0, which brings the panel back to x =
        // 0.
        panel_->setX(ShakeDistance * wobble(t, ShakeCycles));
    }
    for (Progress t(NoticePulseTime); co_await t.step();) {
        unlockLabel_->node().setScale(lerp(1, NoticePulseScale, hump(t)));
    }
}

}  // namespace pellow
