/*
 * Finds the text of a settings item by a search through a constant table. The text names the row's
 * node and appears in the log, so changing a string here renames the node as well.
 */
#include "ui/settings/SettingsItem.h"

#include <algorithm>
#include <utility>

namespace pellow {

std::string_view settingsItemName(SettingsItemType type) {
    using enum SettingsItemType;
    using Entry = std::pair<SettingsItemType, std::string_view>;
    // Pairs each value with its text because the enum's numbers have gaps: Vibration is 17 but
    // stands at place 14 here, so the number cannot serve as an index. The order is free, but a
    // new member of the enum needs its own entry.
    static constexpr Entry Names[] = {{Music, "Music"},
                                      {Sound_Effects, "Sound_Effects"},
                                      {Rate_Us, "Rate_Us"},
                                      {More_Games, "More_Games"},
                                      {Contact_Us, "Contact_Us"},
                                      {Like_FB, "Like_FB"},
                                      {Follow_Insta, "Follow_Insta"},
                                      {Follow_Twitter, "Follow_Twitter"},
                                      {View_Privacy_Policy, "View_Privacy_Policy"},
                                      {Request_Your_Data, "Request_Your_Data"},
                                      {Delete_Your_Data, "Delete_Your_Data"},
                                      {Hide_Your_Data, "Hide_Your_Data"},
                                      {Turn_Off_Consent, "Turn_Off_Consent"},
                                      {VideoAd, "VideoAd"},
                                      {Vibration, "Vibration"},
                                      {Themes, "Themes"},
                                      {GameReset, "GameReset"},
                                      {Terms, "Terms"},
                                      {PlayHelp, "PlayHelp"},
                                      {ScoreHelp, "ScoreHelp"},
                                      {PowerUpHelp, "PowerUpHelp"},
                                      {MoreGames, "MoreGames"}};
    // A type without an entry gives an empty view. The others point to string literals, so the
    // view stays valid for the whole run.
    const auto* entry = std::ranges::find(Names, type, &Entry::first);
    return entry == std::end(Names) ? std::string_view() : entry->second;
}

}  // namespace pellow
