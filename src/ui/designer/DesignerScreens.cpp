/*
 * Gathers the small steps that the level designer's screens share: who the player is, where to
 * return to, how to start a designed level and how to raise the common dialogs. The dialog helpers
 * build on one another, so the offline message is an ordinary info dialog with fixed texts. The
 * functions keep no state of their own; they work through the globals, Navigation and the screen
 * stack.
 */
#include "ui/designer/DesignerScreens.h"

#include "base/Numbers.h"
#include "model/Utillites.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "ui/shell/records/Account.h"

namespace pellow::designer {
namespace {

// Passes on the wrapped callback's lifetime, so the adapter stays tied to the same owner. Either
// answer runs the callback.
Callback<bool> ignoringAnswer(const Callback<>& callback) {
    return {callback.lifetime(), [callback](bool) { callback(); }};
}

}  // namespace

std::string playerId() {
    return globals().userProfile->userId;
}

int playerAvatar() {
    // The avatar is stored as text; text that is no number gives 0.
    return parseInt(globals().userProfile->avatar).value_or(0);
}

void setPrevious(int screen) {
    Navigation::comeBackTo(GameScenes::LevelDesigner, screen);
}

void reloadOn(int screen) {
    Navigation::aimAt(GameScenes::LevelDesigner, screen);
    engine().loadScene(GameScenes::LevelDesigner);
}

// Expects the id read before the other screen opened. If it still matches, nothing is reloaded and
// the screens stay as they are.
void reloadUnlessPlayerIs(const std::string& userId) {
    if (playerId() != userId) {
        setPrevious(ScreenName::LDFriendsPacks);
        reloadOn(ScreenName::LDMenu);
    }
}

void playLevel(int gamePlayMode, const DesignedLevel& level) {
    const DesignDraft design{level.levelDetail, level.levelSolution};
    LevelReturn returnTo;
    // Only a test play carries a draft back; in the other modes returnTo keeps its defaults. The
    // drawing is copied, as the start below needs it too.
    if (gamePlayMode == GamePlayMode::TEST_DESIGNED_LEVELS) {
        returnTo.draft = design;
    }
    startLevel({.gamePlayMode = gamePlayMode,
                .levelNo = level.levelNo,
                .levelUUID = level._id,
                .design = design,
                .returnTo = std::move(returnTo),
                .direct = true});
}

void onBtnHelpClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::Help, HelpData{Texts::helpTitle, Texts::ldHelpText});
}

void addHelpButton(const kit::Page& page) {
    Icon& help = kit::flatButton(page.header.node(), "onBtnHelpClick", "help_outline", onBtnHelpClick);
    help.node().setAnchor(Anchor::Right).setOffset({-kit::Gap - kit::Target / 2, 0});
}

void showProfile(std::string userId, Callback<> onPop) {
    pushScreen(ScreenType::Profile, ProfileData{.userId = std::move(userId), .onPop = std::move(onPop)});
}

void showLoader(Callback<> onGivenUp) {
    pushScreen(ScreenType::Loader, LoaderData{ignoringAnswer(onGivenUp)});
}

void showInfo(std::string title, std::string text, Callback<> onPop) {
    pushScreen(ScreenType::InfoDialog,
               InfoData{std::move(title), std::move(text), Align::LowerCenter, ignoringAnswer(onPop)});
}

void showNoInternet(Callback<> onPop) {
    showInfo(Texts::errorTitle, Texts::noInternetMsg, std::move(onPop));
}

void showInfoUnlessOffline(std::string title, std::string text, Callback<> onPop) {
    if (Utillites::isInternetAvailable()) {
        showInfo(std::move(title), std::move(text), std::move(onPop));
    } else {
        showNoInternet(std::move(onPop));
    }
}

}  // namespace pellow::designer
