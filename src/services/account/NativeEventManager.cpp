/*
 * Turns the engine's pause and quit signals, connected in the constructor, into changes of the
 * shared state in globals() and calls to the session and advert managers. A pause stores the
 * background state and hides the banner; a resume starts a user session before it turns to
 * adverts. Low-memory warnings only raise a flag in globals().
 */
#include "services/account/NativeEventManager.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"

namespace pellow {
namespace {

void goToBackground() {
    globals().IsAppInFG = false;
    globals().appBGDT = DateTime::now();
    if (globals().isFirebaseInit) {
        AppManager::instance().logOnCrashlytics("going in bg:" + boolText(globals().blockInterstitialAds));
    }
    if (!globals().blockInterstitialAds) {
        AdsManager::instance().hideBanner();
    }
}

void returnToForeground() {
    globals().IsAppInFG = true;
    AppManager::instance().userSessionStarts();
    // With adverts blocked the return ends here: the session has started, but gamePlayStartDt
    // keeps its earlier value.
    if (globals().blockInterstitialAds) {
        return;
    }
    if (engine().sceneNumber() == GameScenes::Game) {
        AdsManager::instance().showBanner();
    }
    globals().gamePlayStartDt = DateTime::now();
    AdsManager::instance().showInterstitial(AdPlacements::ReturnFromBG);
}

}  // namespace

NativeEventManager::NativeEventManager() {
    engine().onPause.connect(*this, [this](bool paused) { OnApplicationPause(paused); });
    engine().onQuit.connect(*this, [this] { OnApplicationQuit(); });
}

void NativeEventManager::OnApplicationPause(bool paused) {
    // Relies on the order of the GameScenes values: at Splash or a lower one, neither the
    // foreground flag nor the session changes.
    if (engine().sceneNumber() <= GameScenes::Splash) {
        return;
    }
    if (paused) {
        goToBackground();
    } else {
        returnToForeground();
    }
}

void NativeEventManager::OnApplicationQuit() {
    if (globals().isFirebaseInit) {
        AppManager::instance().logOnCrashlytics("OnApplicationQuit");
    }
}

void NativeEventManager::ReceivedMemoryWarning(std::string_view) {
    globals().isMemoryWarning = true;
}

void MemoryManager::ReceivedMemoryWarning(std::string_view) {
    logWarning("Memory Manager RECEIVED LOW MEMORY WARNING!");
    globals().isMemoryWarning = true;
}

}  // namespace pellow
