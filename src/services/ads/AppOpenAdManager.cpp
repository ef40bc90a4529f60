/*
 * Fills a loading bar while an app-open ad loads, shows the ad if it arrives in time, and then
 * opens the home scene. `start` arms the wait, the service's ready event starts the load, and the
 * routine polls for the result. The ad's close, the timeout and a wait that runs out all end in
 * `openHome`.
 */
#include "services/ads/AppOpenAdManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinManager.h"

namespace pellow {

namespace {

constexpr float TimeLimit = 10;
/// The home scene opens after this long even if the ad never reports its end.
constexpr Seconds AdTimeout = 8s;

}  // namespace

AppOpenAdManager::AppOpenAdManager() {
    EventBusManager::subscribe(EvtType::OnMaxInitDone, *this, [this] {
        if (doShowAd_) {
            maxInitDone_ = true;
            ApplovinManager::instance().initAppOpenAd();
            ApplovinManager::instance().loadAppOpenAd();
        }
    });
    EventBusManager::subscribe(EvtType::OnAppOpenAdClosed, *this, [this] { openHome(); });
}

void AppOpenAdManager::init() {
    onProgress.emit(1, "100%");
    doShowAd_ = false;
}

void AppOpenAdManager::start() {
    doShowAd_ = true;
    coRo_ = startRoutine(*this, waitForAdLoading());
}

Routine AppOpenAdManager::waitForAdLoading() {
    co_await wait(1s);
    float fillCount = 0.1f;
    for (float timeCount = 2; timeCount < TimeLimit; timeCount += 0.1f) {
        co_await wait(0.1s);
        fillCount += 0.01f;
        onProgress.emit(fillCount, fmt::format("{}%", std::ceil(fillCount * 100)));
        if (maxInitDone_ && ApplovinManager::instance().isAppOpenAdReady()) {
            showAd();
            co_return;
        }
    }
    co_await wait(1s);
    openHome();
}

void AppOpenAdManager::showAd() {
    onProgress.emit(1, "100%");
    AdsManager::fullScreenAdShows();
    coRo_ = after(*this, AdTimeout, [this] { openHome(); });
    ApplovinManager::instance().showAppOpenAd();
}

void AppOpenAdManager::openHome() {
    // Stops the pending timeout, which would otherwise load the home scene a second time.
    coRo_.stop();
    engine().loadScene(GameScenes::Home);
}

}  // namespace pellow
