#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pellow {

class SplashView;

/// The first scene's controller. It leaves the splash once four gates have been passed, in whatever order: start-up has
/// reported, the bar has had its time, the feature configuration has come or is given up, and the database is current.
class SplashScript : public Component {
public:
    /// Another way to start, for looking into start-up trouble: it idles ten seconds and skips the upgrade and the
    /// configuration.
    Routine forceWait();
    /// Moves the bar on by a tenth of a second's worth, or to its end.
    void updateBarUI(bool isDone);

private:
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

    /// Everything that a start does past the checks of a deletion.
    void beginStartUp();
    void deletionResumed(int status);
    void armFeatureConfigGate();
    /// Empties the bar, chooses its time and starts the dots.
    void initBarUI();
    void fillBar(float seconds);
    void countFeatureConfigWait(float seconds);
    Routine startUp();
    Routine upgradeDatabase();
    Routine copyNewLevels();

    void onFeatureConfigUpdated();
    void onDbUpgradeProgress(float progress, std::string message);
    void runAppStartUp();
    void appStartUpDoneDelegate(int status);
    void tryContinueFromSplash();
    void loadHomeScene();

    SplashView* view_ = nullptr;

    // The gates.
    bool startupDone_ = false;
    bool minLoaderDone_ = false;
    bool featureConfigDone_ = false;
    bool dbUpgradeDone_ = false;
    bool sceneLoaded_ = false;

    bool startedUp_ = false;
    bool needsDbUpgrade_ = false;
    bool waitForFeatureConfig_ = false;
    float featureConfigWaitTimer_ = 0;
    /// The bar fills by time, rather than with an upgrade.
    bool startFill_ = false;
    /// The bar's time in tenths of a second.
    int timeCount_ = 1;
    float timer_ = 0;
    /// What `updateBarUI` has filled so far.
    float imageFillValue_ = 0;
};

}  // namespace pellow
