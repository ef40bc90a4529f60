#pragma once

#include "base/Callback.h"

// The init records of the ColorRace screens.
namespace pellow {

/// Opens ColorRaceOptInScreen.
struct ColorRaceOptInScreenData {
    bool retry = false;  ///< Offers a retry in place of the start.
    bool replay = false;
    bool mainScreenUnderneath = false;  ///< Joining then need not open the main screen.
    Callback<> onPop;
};

/// Opens ColorRaceMainScreen.
struct ColorRaceMainScreenData {
    Callback<> onPop;
};

/// Opens ColorRaceResultScreen.
struct ColorRaceResultScreenData {
    Callback<> onPop;
    /// Called when the player leaves a lost race. When given, the main screen lies underneath.
    Callback<> onExit;
};

/// Opens ColorRaceDevControls.
struct ColorRaceDevControlsData {
    Callback<> onPop;
};

}  // namespace pellow
