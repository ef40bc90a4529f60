#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "model/records/Levels.h"

// What the side buttons of the completion screens have in common. The click sound is the caller's to play.
namespace pellow::completion {

bool isFacebookLoggedIn();
/// `onPop` runs when the dialog closes, whether or not the player has logged in.
void askForFacebookLogin(Callback<bool> onPop);

/// Logs an event for the analytics and the attribution service.
void logEvent(const std::string& name);

/// How a player who is not on Facebook shares the game's picture.
struct PictureShare {
    /// Logged afterwards, unless it is empty.
    std::string event = "Others_App_Sharing";
    /// The wrapper leaves out the devices on which the sheet does not work.
    bool throughWrapper = true;
};

/// Shares the store link through Facebook, or else with the game's picture through the share sheet.
void shareGame(const PictureShare& pictureShare = {});

/// The offer of five hints for sharing the store link through Facebook. Every share that is posted earns them, so the
/// offer stays open after one.
class ShareForHints : public Owner {
public:
    /// Asks the player to log in first if need be. Does nothing while an earlier share is still open.
    void begin();

private:
    void share();

    bool sharing_ = false;
};

/// Opens the store page in a moment, and ends the review prompts.
void reviewGame();
/// After the campaign's last level the player is asked to rate the game, once ever. Answers whether that was now.
bool askForRatingOnce(const std::string& buttonText, Callback<> onRate);

/// Opens the ranking of the level just played, numbered or designed.
void openLevelLeaderboard(const LevelStats& played, Callback<bool> onPop = {});

/// Shows the interstitial that is due after this level, if any.
void showLevelEndInterstitial(int levelNo);
/// The game screen's fireworks, where there is a game screen.
void toggleFireworks(bool on);

/// Opens the achievements behind a short wait.
void openAchievements(const Owner& screen, Callback<bool> onPop);
/// Opens a video that pays its coins by itself.
void openCoinVideo(Callback<bool> onPop = {});

}  // namespace pellow::completion
