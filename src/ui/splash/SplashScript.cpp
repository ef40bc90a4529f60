/*
 * Runs the start of the game: a deletion check, then several strands side by side, and at last the
 * choice of the next scene. `beginStartUp` sets off the configuration request, the bar and the
 * `startUp` routine. A strand that ends sets its own flag and calls `tryContinueFromSplash`, which
 * leaves once all four flags are set, so the order of the endings does not matter.
 * `needsDbUpgrade_` decides what moves the bar: the clock in `update`, or the progress of the
 * copying.
 */
#include "ui/splash/SplashScript.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/ObjectPool.h"
#include "engine/widgets/Image.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/Utillites.h"
#include "services/AppManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "services/levels/RunningLevel.h"
#include "store/DatabaseManager.h"
#include "ui/shell/DotsLoader.h"
#include "ui/shell/FirstLevel.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/records/Dialogs.h"
#include "ui/splash/SplashView.h"

namespace pellow {
namespace {

constexpr auto LOG_PREFIX = "[SplashFCGate]";
constexpr float featureConfigTimeout = 8;
constexpr int dbUpgradeMinFillSeconds = 18;
constexpr int LevelsPerFrame = 50;
/// A newer database has all the levels already.
constexpr int LastVersionLackingLevels = 43;
constexpr int PooledImages = 18;

template <class... Args>
void logGate(fmt::format_string<Args...> format, Args&&... args) {
    logInfo("{} {}", LOG_PREFIX, fmt::format(format, std::forward<Args>(args)...));
}

// Cuts the fraction off, so a share of 0.996 gives 99 and not 100.
int wholePercent(float share) {
    return static_cast<int>(share * 100);
}

// Pads to two digits, so 7 becomes "07%", like the fixed "01%" that an upgrade begins with.
std::string percentText(int percent) {
    return fmt::format("{:02}%", percent);
}

// Without a profile this is the unknown country too, which `loaderTime` takes for a first start.
std::string country() {
    return globals().userProfile ? std::string(globals().userProfile->country) : Constants::UnknownCountry;
}

/// In tenths of a second. A first start is given longer, so that the location service can answer.
int loaderTime(bool needsDbUpgrade) {
    // An upgrade goes before the other cases: 18 seconds make 180 tenths. The clock does not fill
    // the bar then.
    if (needsDbUpgrade) {
        return dbUpgradeMinFillSeconds * 10;
    }
    if (country() == Constants::UnknownCountry) {
        return 45;
    }
    // Three seconds with the test on, one second without it.
    return globals().isAbTestEnable ? 30 : 10;
}

}  // namespace

void SplashScript::onCreate() {
    view_ = &node().add<SplashView>();
}

// Takes one of three ways: a blocked game stops here, a pending deletion is resumed first, and
// otherwise start-up begins at once. The first two set neither `startFill_` nor
// `waitForFeatureConfig_`, so `update` has nothing to count meanwhile.
void SplashScript::onStart() {
    if (ScreensManager::isGameBlocked()) {
        // Nothing is left of the player, but a scene under the notice still reads a profile: an empty one, never
        // stored.
        if (!globals().userProfile) {
            globals().setUserProfile(std::make_shared<UserProfile>());
        }
        return;
    }
    if (AppManager::instance().deletionIsPending()) {
        // The player confirmed a deletion that the last game did not finish: it goes on before anything of theirs is
        // loaded, or stored anew.
        if (!globals().userProfile) {
            globals().setUserProfile(std::make_shared<UserProfile>());
        }
        view_->loader().showLoader();
        AppManager::instance().resumeDeletion({*this, [this](int status) { deletionResumed(status); }});
        return;
    }
    beginStartUp();
}

void SplashScript::deletionResumed(int status) {
    if (status == Constants::Success) {
        ScreensManager::instance().showGameBlockScreen();
        return;
    }
    // As when a deletion fails in the game: the player is told, and plays on.
    const Callback<> playOn(*this, [this] {
        // The button and `onPop` share this callback, so closing one dialog may run it twice.
        // `startedUp_` keeps the second run from starting everything again.
        if (!startedUp_) {
            beginStartUp();
        }
    });
    // `NotStored` has a text of its own; every other failure is reported as missing internet.
    pushScreen(ScreenType::ChoiceDialogTallTwoBtns,
               ChoiceDialogSmallTwoBtnsData{.title = Texts::PolicyContents::deleteTitle,
                                            .message = status == Constants::NotStored
                                                           ? Texts::PolicyContents::deleteUnfinishedText
                                                           : Texts::noInternetMsg,
                                            .buttonTexts = {Texts::ok},
                                            .buttonColors = {ButtonColor::Green},
                                            .buttonCallbacks = {playOn},
                                            .onPop = playOn});
}

void SplashScript::beginStartUp() {
    startedUp_ = true;
    // The answer is kept for the whole splash: the bar, `startUp` and `appStartUpDoneDelegate`
    // still go by it when the upgrade is over. `dbUpgradeDone_` is the flag that changes.
    needsDbUpgrade_ = DatabaseManager::instance().NeedsDatabaseUpgrade();
    dbUpgradeDone_ = !needsDbUpgrade_;

    AppManager& app = AppManager::instance();
    app.currentScene("SPLASH");
    // An old database may lack columns of the profile; start-up reads it again after the upgrade.
    guarded("preparing the profile", [&] { app.setupUserProfile(); });
    MetaislandDownloader::instance().FetchConfig();
    // Connected before the request goes out, so that an answer that comes at once is not missed.
    app.OnFCUpdated.connect(*this, [this] { onFeatureConfigUpdated(); });
    armFeatureConfigGate();

    ObjectPool<Image>::Instance([](Node& parent) -> Image& { return parent.spawn<Image>("Image"); }, PooledImages,
                                "Image");
    // Empties the bar, so it has to come before the routine, which may set the fill itself.
    initBarUI();
    start(startUp());
}

// The two clocks are independent and each is stopped by a flag: `fillBar` clears `startFill_` when
// the time is up, and the configuration wait ends with `featureConfigDone_`, whether an answer or
// the timeout has set it.
void SplashScript::update() {
    if (startFill_) {
        fillBar(engine().deltaTime());
    }
    if (waitForFeatureConfig_ && !featureConfigDone_) {
        countFeatureConfigWait(engine().deltaTime());
    }
}

void SplashScript::onDestroy() {
    logGate("OnDestroy: unsubscribed from OnFCUpdated.");
}

Routine SplashScript::forceWait() {
    co_await wait(10s);
    if (!ScreensManager::isGameBlocked()) {
        AppManager::instance().currentScene("SPLASH");
        runAppStartUp();
        initBarUI();
    }
}

// ---- The bar

void SplashScript::initBarUI() {
    timer_ = 0;
    imageFillValue_ = 0;
    timeCount_ = loaderTime(needsDbUpgrade_);
    // During an upgrade the bar belongs to `onDbUpgradeProgress`; a running clock would set the
    // fill to its own value on every update.
    startFill_ = !needsDbUpgrade_;
    view_->setFill(0);
    view_->loader().showLoader();
    logGate("Loader started | fillTime={}s timeCount={} needsDbUpgrade={} country={}", timeCount_ / 10.0, timeCount_,
            boolText(needsDbUpgrade_), country());
}

void SplashScript::fillBar(float seconds) {
    const float fillTime = static_cast<float>(timeCount_) / 10;
    if (timer_ < fillTime) {
        timer_ += seconds;
        view_->setFill(timer_ / fillTime);
        // The share is read back from the view, which clamps it. With a fill time of 1 second, a
        // step from 0.99 to 1.01 would otherwise read "101%".
        view_->loader().SetLoaderText(percentText(wholePercent(view_->fill())));
        return;
    }
    // Reached one update after the bar became full, because the step that fills it returns above.
    startFill_ = false;
    minLoaderDone_ = true;
    logGate("Minimum loader time completed.");
    tryContinueFromSplash();
}

void SplashScript::updateBarUI(bool isDone) {
    if (isDone) {
        view_->setFill(1);
        view_->loader().SetLoaderText("100%");
        return;
    }
    // One call adds one part in `timeCount_`: with 10 tenths the bar grows by 10% a call and is
    // full after ten. The field starts at 1, so the division holds even before `initBarUI` has
    // run.
    imageFillValue_ += 1 / static_cast<float>(timeCount_);
    view_->setFill(imageFillValue_);
    view_->loader().SetLoaderText(percentText(wholePercent(imageFillValue_)));
}

// ---- The feature configuration

void SplashScript::armFeatureConfigGate() {
    const int levelsGroup = globals().GameLevelsABTest();
    const int raceGroup = globals().ColorRaceABTest();
    // Only a race group of -1 makes the splash wait, and only with internet, since no answer could
    // come without it. The levels group is merely logged.
    waitForFeatureConfig_ = raceGroup == -1 && Utillites::isInternetAvailable();
    // Set before the request below: an answer that arrives within that call sets the flag to true,
    // and this line must not undo it.
    featureConfigDone_ = !waitForFeatureConfig_;
    if (featureConfigDone_) {
        logGate("Skipping feature config wait (ABTest already set to {})", levelsGroup);
        return;
    }
    logGate("Start | waiting for Feature Config. LevelsAB={} ColorRaceAB={}", levelsGroup, raceGroup);
    AppManager::instance().getFeaturesConfigFromCloud(false);
    logGate("Triggering feature config fetch for splash gate.");
}

// Adds up frame times and opens the gate after 8 seconds, with whatever configuration is cached.
// Setting the flag also keeps `update` from calling this again, so the timeout is handled once.
void SplashScript::countFeatureConfigWait(float seconds) {
    featureConfigWaitTimer_ += seconds;
    if (featureConfigWaitTimer_ >= featureConfigTimeout) {
        featureConfigDone_ = true;
        logWarning("{} FC timeout reached. Continuing with cached GameLevelsABTest={}", LOG_PREFIX,
                   globals().GameLevelsABTest());
        tryContinueFromSplash();
    }
}

// May also come after the timeout or when nothing was waited for. The flag is then true already,
// and `sceneLoaded_` stops a second departure.
void SplashScript::onFeatureConfigUpdated() {
    logGate("OnFCUpdated received.");
    featureConfigDone_ = true;
    tryContinueFromSplash();
}

// ---- The upgrade and start-up

Routine SplashScript::startUp() {
    // Gives the frame back first, so that the splash can be shown before the database work begins.
    co_await nextFrame();
    if (needsDbUpgrade_) {
        logGate("DB upgrade required. Keeping splash until levels are copied.");
        co_await upgradeDatabase();
        onDbUpgradeProgress(1, "100%");
        // Reached as well when `upgradeDatabase` returned early. The gate says that the upgrade is
        // over, not that it succeeded, so an incomplete copy does not hold the player here.
        dbUpgradeDone_ = true;
        logGate("DB upgrade finished.");
        tryContinueFromSplash();
    } else {
        DatabaseManager::instance().UpgradeDB();
    }
    // Comes after the database work on both ways, because start-up reads the profile, whose
    // columns the upgrade may have to add.
    runAppStartUp();
}

Routine SplashScript::upgradeDatabase() {
    DatabaseManager& database = DatabaseManager::instance();
    onDbUpgradeProgress(0.02F, "01%");
    co_await nextFrame();

    const int oldVersion = database.PrepareUpgrade();
    // A negative version ends the upgrade before anything is copied or completed.
    if (oldVersion < 0) {
        co_return;
    }
    // Version 43 still gets the copy; version 44 goes straight on to `CompleteUpgrade`.
    if (oldVersion <= LastVersionLackingLevels) {
        co_await copyNewLevels();
        database.UpdateMissingStages();
        // Checked before completing, because a database marked as current would not be offered the
        // missing levels again.
        if (!database.canCompleteUpgrade()) {
            logWarning(
                "{} New levels copy incomplete (max level={}). Leaving DB version unchanged for next-session retry.",
                LOG_PREFIX, database.GetMaxGameLevelNo());
            database.AbortUpgrade();
            co_return;
        }
    }
    onDbUpgradeProgress(0.97F, "100%");
    co_await nextFrame();
    database.CompleteUpgrade();
}

Routine SplashScript::copyNewLevels() {
    DatabaseManager& database = DatabaseManager::instance();
    const std::vector<GameLevel> levels =
        database.GetNewDBGameLevelAboveLevelNo(DatabaseManager::UpgradeLevelThreshold);
    const int total = static_cast<int>(levels.size());
    logGate("Copying new levels count={}", total);
    // Copies 50 levels a frame so that the bar keeps moving. For 120 levels the ranges start at 0,
    // 50 and 100, and the last is cut to 20. With no levels the loop is skipped, and so is the
    // division by `total`.
    for (int first = 0; first < total; first += LevelsPerFrame) {
        const int count = std::min(LevelsPerFrame, total - first);
        database.CopyNewLevelsRange(levels, first, count);
        const float copied = static_cast<float>(first + count) / static_cast<float>(total);
        // Copying fills the bar from 0.05 to 0.95, between the 0.02 before it and the 0.97 after
        // it, while the text gives the share of levels alone. After 50 of 120 levels the bar
        // stands at 0.425 and the text at "41%". The clamp keeps "00%" and "100%" out of this
        // stage.
        onDbUpgradeProgress(copied * 0.9F + 0.05F, percentText(std::clamp(wholePercent(copied), 1, 99)));
        co_await nextFrame();
    }
    onDbUpgradeProgress(0.95F, "99%");
    co_await nextFrame();
}

// An empty message moves the bar and leaves the last text standing.
void SplashScript::onDbUpgradeProgress(float progress, std::string message) {
    view_->setFill(progress);
    if (!message.empty()) {
        view_->loader().SetLoaderText(std::move(message));
    }
}

void SplashScript::runAppStartUp() {
    AppManager::instance().appStartUp({*this, [this](int status) { appStartUpDoneDelegate(status); }});
}

void SplashScript::appStartUpDoneDelegate(int status) {
    if (status == Constants::Success) {
        logGate("App startup completed successfully.");
    } else {
        logWarning("{} App startup failed. Continuing splash gating path.", LOG_PREFIX);
    }
    // A failure passes this gate too: start-up only has to report, so the game opens either way.
    startupDone_ = true;
    // Whoever has sat through an upgrade has waited long enough.
    if (needsDbUpgrade_) {
        // The clock never ran during an upgrade, so nothing else would open the bar's gate and the
        // splash would stay.
        minLoaderDone_ = true;
        startFill_ = false;
        onDbUpgradeProgress(1, "100%");
    }
    tryContinueFromSplash();
}

// ---- Leaving

void SplashScript::tryContinueFromSplash() {
    // Strands can still report after the departure, such as a late configuration; the next scene
    // must be loaded only once.
    if (sceneLoaded_) {
        return;
    }
    logGate("Gate state | startupDone={} minLoaderDone={} featureConfigDone={} dbUpgradeDone={}",
            boolText(startupDone_), boolText(minLoaderDone_), boolText(featureConfigDone_), boolText(dbUpgradeDone_));
    if (startupDone_ && minLoaderDone_ && featureConfigDone_ && dbUpgradeDone_) {
        // Set before the loading starts, so that a call made during it already returns above.
        sceneLoaded_ = true;
        logGate("All gates passed. Loading next scene.");
        loadHomeScene();
    }
}

// Sends an existing player Home. For a new one it chooses a normal level first and then opens
// either that first level, if it is due, or Home.
void SplashScript::loadHomeScene() {
    AppManager& app = AppManager::instance();
    // The test for a profile is part of the flag, and the new player's branch relies on it when it
    // reads `userProfile` unchecked.
    const bool isNewUser = globals().userProfile && app.IsNewUser();
    logGate("loadHomeScene invoked | isNewUser={} GameLevelsABTest={}", boolText(isNewUser),
            globals().GameLevelsABTest());
    logError("AB Test Value : {}", globals().GameLevelsABTest());
    if (!isNewUser) {
        logGate("Loading Home scene for existing user.");
        engine().loadScene("Home");
        return;
    }

    RunningLevel::choose({.gamePlayMode = GamePlayMode::NORMAL});
    if (globals().userProfile->normalGameLevelsCompleted == 0) {
        app.logAnalyticsEvents("NU_Play_Click", true);
    }
    if (FirstLevel::isDue()) {
        logGate("Loading Game scene directly for new user first level.");
        FirstLevel::open("Levels");
    } else {
        logGate("Loading Home scene for new user.");
        engine().loadScene("Home");
    }
}

}  // namespace pellow
