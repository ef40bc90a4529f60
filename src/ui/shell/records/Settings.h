#pragma once

#include "base/Callback.h"

// The init records of the settings and the pages that they lead to.
namespace pellow {

/// Opens SettingScreen.
struct SettingsData {
    bool isfromHome = false;
    int playTime = 0;
    Callback<> onPop;
};

/// Opens AboutScreen.
struct AboutData {
    Callback<bool> onPop;
};

/// Opens MoreGamesScreen.
struct MoreGamesData {
    Callback<> onPop;
};

}  // namespace pellow
