#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

namespace pellow {

enum class ScreenType;

/// The player's switches, as loaded from the stored settings.
struct GameSettings {
    bool sounds = false;
    bool music = false;
    bool colorBlind = false;
    bool vibrate = false;
    int selectedThemeId = 0;  ///< The type of the theme's configuration row.
};

/// The counters of one user session.
struct UserSession {
    DateTime sDt;
    DateTime eDt;
    double time = 0;
    int playTime = 0;
    int level = 0;
    int bnrShow = 0;
    int mrecShow = 0;
    int intShow = 0;
    int rvShow = 0;
    int dr = 0;
    int dc = 0;
    int minLvl = 0;
    int maxLvl = 0;
    std::string adRev;
};

/// The place that a scene opens on.
struct UINavigationInfo {
    int sceneIndex = 0;  ///< A GameScenes value.
    int screen = 0;      ///< A ScreenType or, inside the level designer, a ScreenName.
    std::vector<ScreenType> screenStack;
    std::string selectedFriendId;
    std::string selectedPackId;
    int tournamentId = 0;
};

/// One use or grant of hints, kept for analytics.
struct HintsStats {
    std::string src;
    int qty = 0;
    std::string tag1;
    std::string tag2;
    std::string tag3;
};

}  // namespace pellow
