#pragma once

#include <string_view>

namespace pellow {

/// What a row of the settings does.
enum class SettingsItemType {
    Music = 0,
    Sound_Effects = 1,
    Rate_Us = 4,
    More_Games = 5,
    Contact_Us = 6,
    Like_FB = 7,
    Follow_Insta = 8,
    Follow_Twitter = 9,
    View_Privacy_Policy = 10,
    Request_Your_Data = 11,
    Delete_Your_Data = 12,
    Hide_Your_Data = 13,
    Turn_Off_Consent = 14,
    VideoAd = 16,
    Vibration = 17,
    Themes = 18,
    GameReset = 19,
    Terms = 20,
    PlayHelp = 21,
    ScoreHelp = 22,
    PowerUpHelp = 23,
    MoreGames = 25,
};

/// The member's own name, which is also the name of its row's node.
std::string_view settingsItemName(SettingsItemType type);

}  // namespace pellow
