#include "ui/shell/Screen.h"

#include "base/Log.h"
#include "services/MusicController.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {

void IScreen::OnBtnBack() {
    MusicController::playClickEffects();
    close();
}

bool IScreen::isOpen() const {
    const auto* manager = ScreensManager::find();
    return manager && manager->isOpen(type_) && manager->screen(type_) == this;
}

void IScreen::close() {
    // A screen that waits to be destroyed must not close its successor.
    if (isOpen()) {
        popScreen(type_);
    }
}

void IScreen::logWrongRecord() {
    logError("The passed object is not of expected type");
}

}  // namespace pellow
