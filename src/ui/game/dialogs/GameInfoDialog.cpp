/*
 * Builds one card that serves both as a notice and as a menu: `build` makes the widgets once, and
 * `show` picks the form from the record's type at each opening. Ok, Resume and Reset all end in
 * `OnBtnBack`, which hands over to the opener's `onPop`. Exit goes by the mode of the running
 * level: a daily challenge asks first, and the answer arrives in one of the two free functions at
 * the top.
 */
#include "ui/game/dialogs/GameInfoDialog.h"

#include "model/Globals.h"
#include "services/levels/LevelStart.h"
#include "services/levels/RunningLevel.h"
#include "ui/game/LeaveLevel.h"
#include "ui/game/board/GridScript.h"
#include "ui/shell/records/Settings.h"

namespace pellow {
namespace {

/// Small enough for the notice's second sentence to stay on one line.
constexpr float MessageSize = 44;

int playMode() {
    return RunningLevel::state().gamePlayMode;
}

void onAbandonYes(bool) {
    // Read once, before `abandonChallenge` runs, so that the exit below is told the same thing
    // whatever that call does to the running level.
    const bool isAbandoned = playMode() == GamePlayMode::DAILY_CHALLENGE;
    if (isAbandoned) {
        abandonChallenge();
    }
    MusicController::playClickEffects();
    exitFromGameScreen(isAbandoned);
}

void onAbandonNo(bool) {
    popScreen(ScreenType::ChoiceDialog);
    popScreen(ScreenType::GameInfoDialog);
}

}  // namespace

void GameInfoDialog::build() {
    const kit::Dialog frame = buildDialog("");
    title_ = &frame.title;
    picture_ = &kit::icon(frame.body, "grid_on", 160, kit::Gold.face).node();
    msg_ = &kit::paragraph(frame.body).setSize(MessageSize);
    btns_ = {&kit::button(frame.body, "onBtn0", "", kit::Green, [this] { OnBtnBack(); }),
             &kit::button(frame.body, "onBtn1", "Reset", kit::Blue, [this] { onBtn1(); }),
             &kit::button(frame.body, "onBtn2", "Exit", kit::Red, [this] { onBtn2(); }),
             &kit::button(frame.body, "onBtnSettingsClick", "Settings", kit::Slate, [this] { onBtnSettingsClick(); })};
}

void GameInfoDialog::show(const GameInfoDialogData& data) {
    const bool isMenu = data.type == GameInfoDialogData::GameInfoDialogType::Reset;
    title_->setText("");
    picture_->setActive(!isMenu);
    msg_->setText(isMenu ? "" : "Almost done! \nFill all boxes to complete the level").node().setActive(!isMenu);
    for (kit::ExButton* button : btns_) {
        // The notice keeps just the first button, which closes it as Ok; the menu shows all four,
        // with the same button as Resume.
        button->node().setActive(isMenu || button == btns_.front());
    }
    btns_.front()->setText(isMenu ? "Resume" : "Ok");
}

void GameInfoDialog::OnBtnBack() {
    MusicController::playClickEffects();
    if (OnPop_) {
        OnPop_();
    } else {
        close();
    }
}

void GameInfoDialog::onBtn1() {
    // A level with a grid is reset in place, without loading anything. Either way `OnBtnBack`
    // follows, so the opener hears of a reset just as it hears of Resume.
    if (auto* grid = GridScript::find()) {
        grid->resetLevel();
    } else {
        // A mini-game starts over with its scene.
        LevelChoice again = choiceOf(RunningLevel::state());
        again.hopsToMiniGame = true;
        if (!startLevel(again)) {
            exitFromGameScreen(false);
        }
    }
    OnBtnBack();
}

void GameInfoDialog::onBtn2() {
    if (playMode() == GamePlayMode::DAILY_CHALLENGE) {
        // The dialog is dismissed before the question is asked, so the two do not stack. Its title
        // is still used afterwards, to carry the question's heading.
        OnBtnBack();
        title_->setText("Quit Challenge");
        msg_->setText("Do you really want to\nquit the challenge?");
        // The answers belong to the scene, since this dialog has just been closed.
        const Owner& scene = ScreensManager::instance();
        askToQuitChallenge(title_->text(), {scene, onAbandonYes}, {scene, onAbandonNo});
        return;
    }
    MusicController::playClickEffects();
    if (playMode() == GamePlayMode::NORMAL) {
        leaveGameFor("Home");
    } else {
        exitFromGameScreen(false);
    }
}

void GameInfoDialog::onBtnSettingsClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::SettingScreen, SettingsData{.isfromHome = false});
}

}  // namespace pellow
