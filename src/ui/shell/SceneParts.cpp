/*
 * Gives the play scenes their shared banner, some common rules and the dialogs for a saved game
 * that refuses. ThemedBanner builds its parts once in onCreate and colours them in applyTheme,
 * first by hand and later at each ThemeChange event; texts from addText are recoloured in the same
 * pass. The free functions keep no state of their own: they set the drag distance, map a level
 * type to a scene, push a message or check the network.
 */
#include "ui/shell/SceneParts.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "model/Constants.h"
#include "model/EventBusManager.h"
#include "model/UIGlobals.h"
#include "model/Utillites.h"
#include "ui/kit/Surface.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Dialogs.h"
#include "ui/shell/records/Settings.h"

namespace pellow {
namespace {

void onBtnSettingsClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::SettingScreen, SettingsData{});
}

}  // namespace

void ThemedBanner::onCreate() {
    topBannerImage_ = &node().dockTop(kit::HeaderHeight).add<Box>();
    Icon& back = kit::flatButton(node(), backName_, "arrow_back_ios_new", onBack_);
    back.node().place(Anchor::Left, {kit::Gap, 0});
    // A caller's action replaces the default entirely, so it has to play the click and open the
    // settings itself if it wants them.
    Icon& settings = kit::flatButton(node(), "onBtnSettingsClick", "settings",
                                     onSettings_ ? onSettings_ : kit::Action(onBtnSettingsClick));
    settings.node().place(Anchor::Right, {-kit::Gap, 0});
    captions_ = {&back, &settings};
    // Spawned under the parent and sent to the back, so that it fills the scene rather than the
    // bar. For Scene::Board background_ stays null, and applyTheme skips it.
    if (scene_ == Scene::Page && node().parent()) {
        background_ = &node().parent()->spawn<Box>("Background");
        background_->node().stretch().sendToBack();
    }

    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
    // The event only tells of later changes, so the first colours are set here, once captions_ and
    // background_ are filled.
    applyTheme();
}

Text& ThemedBanner::addText(std::string name, std::string text, float size) {
    Text& label = kit::label(node(), std::move(text), size, uiGlobals().gameTheme.gameTopBannerTextColor);
    label.node().setName(std::move(name));
    // Kept so that a theme change reaches this text too, which means that the label must live as
    // long as the banner.
    captions_.push_back(&label);
    return label;
}

void ThemedBanner::applyTheme() {
    const Theme& theme = uiGlobals().gameTheme;
    const kit::Surface surface = kit::surfaceOf(theme);
    engine().setBackground(theme.gameBackgroundColor);
    topBannerImage_->setColor(scene_ == Scene::Page ? surface.header : Color(theme.gameTopBannerColor));
    if (background_) {
        background_->setGradient(surface.backgroundTop, surface.backgroundBottom);
    }
    for (Graphic* caption : captions_) {
        caption->setColor(surface.text);
    }
}

void scaleDragThreshold() {
    // The threshold grows with the window: scale factor 2 needs twice the distance of scale factor
    // 1, rounded to a whole number.
    engine().pointer().setDragThreshold(roundToInt(engine().viewport().scaleFactor() * Constants::dragThreshold));
}

std::optional<int> miniGameScene(int levelType) {
    switch (levelType) {
        case LevelType::MiniGame:
            return GameScenes::MiniGame;
        case LevelType::Maze:
            return GameScenes::MazeGame;
        default:
            return std::nullopt;
    }
}

void tellResultNotSaved(Callback<bool> onRetry, Callback<bool> onHome) {
    // Texts, colours and callbacks pair up by position: Home with onHome, Retry with onRetry.
    // onHome is copied, not moved, because it also serves as onPop.
    pushScreen(ScreenType::ChoiceDialog, ChoiceDialogData{.title = "Not saved",
                                                          .message = "Your result could not be saved.",
                                                          .buttonTexts = {"Home", "Retry"},
                                                          .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                                                          .buttonCallbacks = {onHome, std::move(onRetry)},
                                                          .onPop = onHome});
}

void tellSkipNotSaved() {
    pushScreen(ScreenType::InfoDialogSmall,
               InfoData{.title = "Not saved", .infoText = "The skip could not be saved, so it cost nothing."});
}

void tellNotOpened(std::string_view what, Callback<bool> onBack) {
    pushScreen(
        ScreenType::InfoDialog,
        InfoData{.title = "Not opened",
                 .infoText = fmt::format("The saved game could not be read or changed, so {} cannot be shown.", what),
                 .onPop = std::move(onBack)});
}

void tellNotChanged(std::string_view what) {
    // `what` finishes the sentence: "the reward was not claimed" gives "The saved game could not
    // be changed, so the reward was not claimed."
    pushScreen(
        ScreenType::InfoDialogSmall,
        InfoData{.title = "Not saved", .infoText = fmt::format("The saved game could not be changed, so {}.", what)});
}

bool canOpenLeaderboard() {
    const bool online = Utillites::isInternetAvailable();
    if (!online) {
        logInfo("No internet connection. Leaderboard not opened.");
    }
    return online;
}

}  // namespace pellow
