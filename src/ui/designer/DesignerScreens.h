#pragma once

#include <string>

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/records/Designer.h"
#include "services/AppManager.h"
#include "services/designer/DesignedLevels.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Designer.h"

// The steps that the level designer's screens have in common.
namespace pellow::designer {

std::string playerId();
int playerAvatar();

/// Where leaving the grid, or the game, returns to.
void setPrevious(int screen);
/// Loads the designer's scene anew, on this ScreenName.
void reloadOn(int screen);
/// For after a screen on which the player may have signed in to another account.
void reloadUnlessPlayerIs(const std::string& userId);
/// Opens the board on this level. A test play gives its drawing back to the designer however it is left.
void playLevel(int gamePlayMode, const DesignedLevel& level);

void onBtnHelpClick();
/// Puts a question mark into the page's header.
void addHelpButton(const kit::Page& page);
void showProfile(std::string userId, Callback<> onPop = {});
void showLoader(Callback<> onGivenUp);
void showInfo(std::string title, std::string text, Callback<> onPop = {});
void showNoInternet(Callback<> onPop = {});
/// Shows the message, or the connectivity message in its place when the device is offline.
void showInfoUnlessOffline(std::string title, std::string text, Callback<> onPop = {});

}  // namespace pellow::designer
