#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/motion/Routine.h"

namespace pellow {

/// A gate for a start-up scene: it waits about ten seconds for an app-open ad, shows it, and then opens the home scene.
/// The splash does not use it at present. Whoever does owns one and draws its progress.
class AppOpenAdManager : public Owner {
public:
    AppOpenAdManager();

    /// For a start without an ad: the bar is full.
    void init();
    /// For a start with one. Call it before the ad service has started.
    void start();
    bool doWaitForAd() const { return doShowAd_; }

    /// How full the bar is, from 0 to 1, and its label.
    Signal<float, const std::string&> onProgress;

private:
    Routine waitForAdLoading();
    void showAd();
    void openHome();

    bool doShowAd_ = false;
    bool maxInitDone_ = false;
    RoutineHandle coRo_;
};

}  // namespace pellow
