/*
 * Builds a foldable grid of developer tools and decides who sees it. Repeated taps on a hidden
 * control lead to a password dialog; a correct entry marks the session in uiGlobals and refreshes
 * the panel. The tools that need no state of the panel are free functions or static, while the two
 * switches keep their own flags and rewrite their button's label on each tap.
 */
#include "ui/profile/DeveloperPanel.h"

#include <stdexcept>

#include "base/Log.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Analytics.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "services/AppManager.h"
#include "services/ads/ApplovinManager.h"
#include "ui/dev/ColorRaceDevControlsScreen.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Dev.h"

namespace pellow {
namespace {

constexpr int SilentTaps = 10;
constexpr int AccessCodeLength = 12;
constexpr auto LiveConfigLabel = "Debug: conf.live";
constexpr auto OldLevelsLabel = "Old Levels";

/// A setting without a value matches nothing.
bool matchesSetting(const std::string& text, const char* key) {
    return !text.empty() && text == setting(key);
}

void onBtnDevMenu() {
    pushScreen(ScreenType::DevMenu, DevMenuData{});
}

void onBtnShowlogs() {
    MusicController::playClickEffects();
    logInfo("onBtnShowlogs");
    // The panel also shows in a development environment, where the player need not be a developer,
    // so the log screen makes its own check.
    if (globals().isDeveloper) {
        pushScreen(ScreenType::DevConsoleLog);
    } else {
        pushScreen(ScreenType::InfoDialog, InfoData{"Logs", "This feature is only available for developers."});
    }
}

void onBtnAdDebug() {
    MusicController::playClickEffects();
    logInfo("onBtnAdsDebug");
    ApplovinManager::instance().initMaxSdkDebug();
}

void onBtnDevRaceControls() {
    MusicController::playClickEffects();
    ColorRaceDevControlsScreen::Open();
}

}  // namespace

void DeveloperPanel::onCreate() {
    kit::linkRow(node(), "onBtnDevPanel", "code", "Developer", [this] { onBtnDevPanel(); });
    devBtns_ = &kit::column(node(), 0, {.bottom = kit::Gap / 2});
    Node& grid = kit::grid(*devBtns_, 2, 120);
    const auto add = [&grid](std::string name, std::string text, kit::Action action, kit::Tone tone = kit::Slate) {
        return &kit::button(grid, std::move(name), std::move(text), tone, std::move(action))
                    .setTextSize(kit::TextSize::Small);
    };
    add("onBtnDevMenu", "Dev Menu", onBtnDevMenu);
    add("onBtnShowlogs", "Logs", onBtnShowlogs);
    add("onBtnDevRaceControls", "Race Controls", onBtnDevRaceControls);
    add("onBtnAdDebug", "Ad Debugger", onBtnAdDebug);
    add("onBtnTestException", "Test Exception", onBtnTestException);
    add("onBtnANRCrash", "ANR Crash", [] { MusicController::playClickEffects(); });
    lvlTxt_ = add(
        "onBtnLevelTest", OldLevelsLabel, [this] { onBtnLevelTest(); }, kit::Blue);
    debugBtn_ = add(
        "onBtnDebug", LiveConfigLabel, [this] { onBtnDebug(); }, kit::Red);
}

void DeveloperPanel::RefreshDevSection() {
    node().setActive(globals().isDeveloper || settingFlag("developmentEnvironment"));
    // Each refresh folds the tools again, even if the player had them open. The nodes come from
    // onCreate, which must have run before.
    devBtns_->setActive(false);
}

void DeveloperPanel::onBtnEnableDevMode() {
    // The counter stops at 10: ten taps take it from 0 to 10 in silence, and each later one opens
    // the dialog again until the player is a developer.
    if (counter_ < SilentTaps) {
        ++counter_;
    } else if (!globals().isDeveloper) {
        pushScreen(ScreenType::InputDialogSmall,
                   InputDialogData{.minCharLimit = 1,
                                   .maxCharLimit = AccessCodeLength,
                                   .invalidVals = {"err"},
                                   .onSave = {*this, [this](const std::string& text) { onPasswordVarification(text); }},
                                   .inputFieldText = "Enter Password...",
                                   .isSecret = true});
    }
}

void DeveloperPanel::onPasswordVarification(const std::string& text) {
    // The typed code and the country in the player's profile must both match their settings. A
    // mismatch ends without a message, and the next tap on the hidden control asks again. The
    // refresh comes last because it reads isDeveloper, which has to be up to date by then.
    if (matchesSetting(text, "developerAccessCode") &&
        matchesSetting(globals().userProfile->country, "developerCountry")) {
        uiGlobals().isDevSet = true;
        AppManager::instance().isDeveloperUser();
        RefreshDevSection();
    }
}

void DeveloperPanel::onBtnDevPanel() {
    MusicController::playClickEffects();
    devBtns_->setActive(!devBtns_->active());
    if (auto* list = node().getInParents<ScrollView>(); list && devBtns_->active()) {
        // The tools have just become active, so the layout is brought up to date before the list
        // works out where to scroll. Folding does not scroll, and without a ScrollView among the
        // parents the tools still open and fold.
        list->node().layoutNow();
        list->scrollToNode(node(), 0.25s);
    }
}

void DeveloperPanel::onBtnTestException() {
    MusicController::playClickEffects();
    // The event has to be sent first, since nothing after the throw runs.
    platform::attribution().sendEvent("Test_" + globals().AppVersion);
    throw std::runtime_error("test exception for version: " + globals().AppVersion);
}

void DeveloperPanel::onBtnLevelTest() {
    MusicController::playClickEffects();
    showsNewLevels_ = !showsNewLevels_;
    globals().setGameLevelsABTest(showsNewLevels_ ? 1 : 0);
    lvlTxt_->setText(showsNewLevels_ ? "New Levels" : OldLevelsLabel);
}

void DeveloperPanel::onBtnDebug() {
    // The panel's own flag is flipped, not the stored value, so the first tap stores 1 whatever
    // was there before, and the second stores 0.
    showsDebugConfig_ = !showsDebugConfig_;
    // Despite its name, 1 selects the debug configuration.
    prefs().setInt("useLiveConfig", showsDebugConfig_ ? 1 : 0);
    prefs().save();
    debugBtn_->setTone(showsDebugConfig_ ? kit::Green : kit::Red);
    debugBtn_->setText(showsDebugConfig_ ? "Debug: conf.debug" : LiveConfigLabel);
}

}  // namespace pellow
