#pragma once

#include <optional>
#include <string_view>

#include "base/Callback.h"
#include "ui/kit/Buttons.h"

// What the scenes of the play modes have in common.
namespace pellow {

/// A bar across the top of a scene, with a back and a settings button. It gives itself, its texts and the background of
/// the scene the colours of the board's theme, and follows a change of theme.
class ThemedBanner : public Component {
public:
    enum class Scene {
        /// Over a board: the banner and the background are the theme's own, as in a level.
        Board,
        /// Over a page of buttons: the kit's header and background, in the colours of the theme.
        Page,
    };

    /// `backName` names the back button's node. Without `onSettings`, the settings button only opens the settings.
    ThemedBanner(std::string backName, kit::Action onBack, kit::Action onSettings = {}, Scene scene = Scene::Board)
        : backName_(std::move(backName)),
          onBack_(std::move(onBack)),
          onSettings_(std::move(onSettings)),
          scene_(scene) {}

    /// The caller places it.
    Text& addText(std::string name, std::string text, float size);

private:
    void onCreate() override;
    void applyTheme();

    std::string backName_;
    kit::Action onBack_;
    kit::Action onSettings_;
    Scene scene_;
    Box* topBannerImage_ = nullptr;
    Box* background_ = nullptr;
    std::vector<Graphic*> captions_;
};

/// Makes the distance at which a press becomes a drag fit the size of the window.
void scaleDragThreshold();

/// The scene that plays a tournament level of this LevelType; nothing for a board.
std::optional<int> miniGameScene(int levelType);

/// Tells the player that the result of the level just played could not be stored. Retry tries again; Home, or
/// leaving the dialog without a choice, gives the result up.
void tellResultNotSaved(Callback<bool> onRetry, Callback<bool> onHome);
/// Tells the player that a skip could not be stored, and so cost nothing.
void tellSkipNotSaved();
/// Tells the player that the saved game refused to give or to keep what a screen opens with, such as "the levels", so
/// that the screen cannot show them. Leaving the dialog, however it is left, calls `onBack`.
void tellNotOpened(std::string_view what, Callback<bool> onBack);
/// Tells the player that the saved game refused what a tap would have stored, which has therefore not happened:
/// `what` says so, as "the reward was not claimed".
void tellNotChanged(std::string_view what);

/// False without a network, which is logged.
bool canOpenLeaderboard();

}  // namespace pellow
