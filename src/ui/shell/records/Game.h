#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Node.h"

// The init records of the dialogs over the board.
namespace pellow {

/// Opens GameInfoDialog.
struct GameInfoDialogData {
    enum class GameInfoDialogType { Reset, GridFill };

    GameInfoDialogType type = GameInfoDialogType::Reset;
    Callback<> onPop;
};

/// Opens PauseScreen.
struct PauseScreenData {
    Callback<> onPop;
    /// False when the level's text cannot be read: leaving a daily challenge then gives none of it up.
    bool levelCanBePlayed = true;
};

/// Opens GameRestartScreen.
struct GameRestartScreenData {
    Callback<> onPop;
};

/// Opens NoMoreLifeScreen.
struct NoMoreLifeScreenData {
    Callback<> onPop;
};

/// Opens LifeBuyScreen.
struct LifeBuyScreenData {
    Callback<> onPop;
};

/// Opens OutOfMovesScreen.
struct OutOfMovesScreenData {
    Callback<int> onPop;  ///< The moves added; 0 for none.
};

/// Opens OutOfTimeScreen.
struct OutOfTimeScreenData {
    Callback<bool> onPop;  ///< Whether time was added.
};

/// Opens PowerupBuyScreen.
struct PowerupBuyScreenData {
    bool isHint = false;  ///< Otherwise a time freeze.
    std::string message;
    int cost = 0;
    Callback<> onPop;
};

/// Opens SkipLevelInfoScreen.
struct SkipLevelInfoScreenData {
    int cost = 0;
    Weak<Node> topBannerRect;  ///< The HUD's top banner, which the dialog's own covers.
    Callback<bool> onPop;      ///< Whether the skip was accepted.
};

}  // namespace pellow
