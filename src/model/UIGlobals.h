#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Instance.h"
#include "model/records/Theme.h"

namespace pellow {

/// The state that the screens share, reached as `uiGlobals()`.
struct UIGlobals : Instance<UIGlobals> {
    static constexpr float iphoneNotchSize = 80;
    static constexpr auto gameShareKey = "gameShareForHints";
    static constexpr auto shareRewardKey = "RewardOnShare";
    /// Stored as 100 once the player's data has been deleted: the game shows only the notice of it from then on.
    static constexpr auto gameBlockedKey = "BlockingScreen";
    static constexpr auto DateTimeFormate = "yyyy-MM-dd HH:mm:ss";

    // The cloud's profile collection, and the fields that leaderboards query.
    static constexpr auto FirebaseCollectionTag = "UserProfile";
    static constexpr auto LevelsPlayed = "normalGameLevelsCompleted";
    static constexpr auto CountryTag = "country";
    static constexpr auto HideMeTag = "hideMe";
    static constexpr auto UserIdTag = "userId";
    static constexpr auto LeagueStartDt = "installDt";
    static constexpr auto LeagueEndDt = "installDt";

    /// English country names joined by "$", and their two-letter codes in the same order, joined by ",".
    static const std::string countryNameList;
    static const std::string countryShortNameList;

    static constexpr int DefaultThemeId = 702;
    /// The JSON of the theme that applies when the selected one does not exist.
    static const char* const defaultThemeDef;
    static Theme defaultTheme();

    /// The default theme until a theme loader has run.
    Theme gameTheme = defaultTheme();
    /// Finds the stored theme of an id, if there is one. The services provide it.
    Callback<int, std::optional<Theme>&> findTheme;
    /// The developer's level test, in which levels play themselves.
    bool testLevels = false;
    /// Developer mode was unlocked on the profile screen.
    bool isDevSet = false;
    /// The states whose players get the US privacy notice.
    std::vector<std::string> privacyPolicyUSStates{"California", "Colorado", "Connecticut", "Virginia"};
};

inline UIGlobals& uiGlobals() {
    return UIGlobals::instance();
}

}  // namespace pellow
