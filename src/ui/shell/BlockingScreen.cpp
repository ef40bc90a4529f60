/*
 * Builds a notice that replaces the game's screens, and whose only button opens the store page and
 * quits. `onCreate` must have run before `showBlockScreen`, which fills in the text it created.
 */
#include "ui/shell/BlockingScreen.h"

#include "engine/scene/Engine.h"
#include "model/Texts.h"
#include "platform/Sharing.h"
#include "services/MusicController.h"
#include "ui/kit/Kit.h"
#include "ui/shell/OutsideLinks.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {

void BlockingScreen::onCreate() {
    kit::background(node());
    Node& column = kit::column(node(), 2 * kit::Margin).setWidth(kit::DialogWidth);
    kit::logo(column).add<KeepSize>();
    Node& card = kit::cardColumn(column, kit::Margin, Insets::all(60));
    kit::icon(card, "delete_sweep", 150, kit::QuietText);
    msg_ = &kit::paragraph(card);
    kit::button(card, "onBtnOk", Texts::ok, kit::Green, [this] { onBtnOk(); });
}

void BlockingScreen::showBlockScreen() {
    msg_->setText(Texts::PolicyContents::noDataText);
    node().setPosition({}).bringToFront();
    // Nothing in this class switches the screen manager on again; the way out is the OK button.
    ScreensManager::instance().node().setActive(false);
}

void BlockingScreen::onBtnOk() {
    MusicController::playClickEffects();
    // The link is opened before quitting is requested, while the game is still running.
    after(0.2s, [] {
        platform::sharing().openUrl(OutsideLinks::storePageUrl());
        engine().requestQuit();
    });
}

}  // namespace pellow
