// Which of the event's screens opens, and when.

#include "colorrace/ColorRaceService.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "services/MusicController.h"
#include "services/ads/ApplovinManager.h"
#include "services/levels/Navigation.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceEventManager.h"
#include "services/race/ColorRacePresenter.h"

namespace pellow {
namespace {

/// Null while no screen can be opened.
ColorRacePresenter* screens() {
    ColorRacePresenter* presenter = ColorRaceBootstrap::instance().presenter.get();
    return presenter && presenter->hasScreens() ? presenter : nullptr;
}

// A loss has its own screen and is shown on Home only, so the methods below test for it before
// they treat a pending result as one for the board.
bool isUnseenLoss(const ColorRaceService& race) {
    return race.IsUncappedLoss() && race.HasPendingResult();
}

// True only when the game has focus, the scene is Home and idle, and no fullscreen ad covers it.
// `screens()` is tested before it is used, as it can be null.
bool isHomeInView() {
    return engine().focused() && engine().sceneName() == "Home" && screens() && screens()->isHomeIdle() &&
           !ApplovinManager::instance().IsFullscreenShowing();
}

}  // namespace

bool ColorRaceBootstrap::ShouldShowEntry() {
    // Asking for the entry also tries the installation. Once installed, the call returns at once.
    Install();
    const ColorRaceService* race = ColorRaceService::find();
    return IsInstalled() && race && race->IsAvailable();
}

bool ColorRaceBootstrap::HasPendingResult() {
    const ColorRaceService* race = ColorRaceService::find();
    return race && race->HasPendingResult();
}

void ColorRaceBootstrap::OpenEventScreen() {
    ColorRaceService* race = ColorRaceService::find();
    if (!race || !screens() || !HasPlatformEventAccess()) {
        return;
    }
    MusicController::playClickEffects();
    // The calendar moves on as soon as nothing holds it, rather than at the next poll.
    RefreshLocalSchedule();
    // Brings the core up to date first, since the choice of screen below depends on its state.
    race->Refresh();
    race->ReportOpened();

    using enum ColorRacePresenter::OptIn;
    // The order decides: an unseen loss also has a pending result and would otherwise reach the
    // board further down. A free replay likewise goes before the board, and joining or retrying is
    // what remains.
    if (isUnseenLoss(*race)) {
        TryPresentHomeLoss();
    } else if (race->CanStartFreePurpleReplay()) {
        screens()->showOptIn(Replay);
    } else if (race->IsRacing() || race->HasPendingResult()) {
        screens()->showBoard();
    } else {
        screens()->showOptIn(race->RequiresRetry() ? Retry : Join);
    }
}

bool ColorRaceBootstrap::TryPresentHomeLoss() {
    const ColorRaceService* race = ColorRaceService::find();
    // The poll calls this every round, so a loss that can't be shown yet is tried again until Home
    // is in view. The last test keeps a result already on screen from being opened twice.
    if (!race || !isUnseenLoss(*race) || !isHomeInView() || instance().isResultPresenting()) {
        return false;
    }
    screens()->showResult();
    return true;
}

bool ColorRaceBootstrap::ShowPendingResult() {
    if (!HasPendingResult() || !screens()) {
        return false;
    }
    // `HasPendingResult` has already found the service, so `instance()` can be used here.
    if (ColorRaceService::instance().IsUncappedLoss()) {
        return TryPresentHomeLoss();
    }
    screens()->showBoard();
    ColorRaceEventManager::Log("Opened the board for a result the player has not seen.");
    return true;
}

bool ColorRaceBootstrap::RedirectHomeForResult() {
    // A loss doesn't interrupt the way to the next level; it waits for `TryPresentHomeLoss`.
    if (!HasPendingResult() || ColorRaceService::instance().IsUncappedLoss()) {
        return false;
    }
    ColorRaceEventManager::Log("League settled on this level: home rather than the next one.");
    Navigation::hopTo("Home", "Game");
    return true;
}

void ColorRaceBootstrap::OpenStore() {
    if (screens()) {
        screens()->showStore();
    }
}

bool ColorRaceBootstrap::isResultPresenting() const {
    return presenter && presenter->isResultPresenting();
}

}  // namespace pellow
