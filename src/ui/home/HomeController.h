#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Node.h"

namespace pellow {

namespace kit {
class Avatar;
}

/// What the two controllers of the Home scene, HomeUIManager and NewHomeUIManager, do alike.
class HomeController : public Component {
public:
    /// Follows the closing of most screens that Home opens.
    virtual void updateHomeScreen() = 0;

    void onBtnDailyChallengesClick();
    void onBtnDesignerClick();
    void onBtnAboutClick();
    void onBtnShareClick();
    void showPrivacySettings();
    /// Asks whether to quit.
    void onAndroidBack();
    /// Shows the prompt that is due on Home, if there is one.
    void checkForPopUp();
    /// Selects `fallbackThemeId` when the selected theme does not exist.
    static void loadAndSetGlobalTheme(int fallbackThemeId);

    // For developers: each call of the first shows the next of six dialogs.
    void testDialogs();
    void testPopUp();

protected:
    /// Leaves Home for this scene, each controller in its own way.
    virtual void leaveFor(const std::string& scene) = 0;
    /// Opens what a push message pointed to.
    void checkNLoadLandingScreen();
    /// Reports the screen, and sets up the pointer and the music.
    static void announceHome();
    /// Writes the picture that is shared with the game's link, if it is missing.
    static void checkForShareImage();

    void loadGiftsPanel();
    static void openDailyReward(const Callback<bool>& onPop);
    static void openVideoAd(Callback<bool> onPop);
    /// Shows the player's picture from the social network, or else the avatar that they chose.
    void setUserImage(kit::Avatar& userImage);
    /// A close callback that runs `updateHomeScreen`.
    Callback<bool> updater();

    static void startNewGameState(int playMode);
    /// Sets the screen that the level designer opens on, and Home as the way back.
    static void aimAtDesigner(int screen);
    static void logFirstPlayClick();
    static int levelsCompleted();

private:
    static void onPrivatePolicyAccept();

    Owner pictureLoad_;
    int dialogNo_ = 0;
};

}  // namespace pellow
