/*
 * Sets up the state that the whole game shares and gives typed access to the few values that live
 * in the stored settings. Those are read from there on every call, with no copy in a field.
 * Construction already asks the device and the settings, so both must be ready before it.
 */
#include "model/Globals.h"

#include <stdexcept>

#include "base/Numbers.h"
#include "model/Texts.h"
#include "model/records/Designer.h"
#include "model/records/Rewards.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"

namespace pellow {
namespace {

constexpr auto UseServerDateTimeKey = "Use_Server_DateTime";
constexpr auto GameLevelsABTestKey = "Game_Levels_AB_Test";

std::string afLevelEventKey(int levelNo) {
    return "Af_Level_Event_Logged_" + std::to_string(levelNo);
}

}  // namespace

Globals::Globals() : developerIds(settingList("developerIds")), levelEndMsg(split(Texts::levelEndMsgs, ",")) {
    const std::string digits = replaceAll(platform::device().appVersion(), ".", "");
    const auto number = parseInt(digits);
    if (!number) {
        throw std::runtime_error("The application version must consist of digits and dots");
    }
    AppVersionNumeric = *number;
    // Rebuilds the text with a dot between digits: "1.2.3" gives the digits "123", the number 123
    // and the text "1.2.3" again.
    for (const char digit : digits) {
        if (!AppVersion.empty()) {
            AppVersion += '.';
        }
        AppVersion += digit;
    }
}

// Defined here because the header only declares DesignedLevel and UserDailyReward, and destroying
// vectors of them needs the full types.
Globals::~Globals() = default;

void Globals::setUserProfile(UserProfilePtr profile) {
    // The new profile is in place before the signal goes out, so listeners that read `userProfile`
    // see it.
    userProfile = std::move(profile);
    profileChanged.emit();
}

bool Globals::UseServerDateTime() const {
    // Counts as on until something is stored.
    return prefs().getInt(UseServerDateTimeKey, 1) == 1;
}

void Globals::setUseServerDateTime(bool use) {
    prefs().setInt(UseServerDateTimeKey, use ? 1 : 0);
}

int Globals::GameLevelsABTest() const {
    return prefs().getInt(GameLevelsABTestKey) == 1 ? 1 : 0;
}

void Globals::setGameLevelsABTest(int group) {
    prefs().setInt(GameLevelsABTestKey, group);
}

int Globals::ColorRaceABTest() const {
    return prefs().getInt(ColorRaceABTestPref, -1);
}

void Globals::setColorRaceABTest(int group) {
    prefs().setInt(ColorRaceABTestPref, group);
}

bool Globals::IsAfLevelEventLogged(int levelNo) const {
    // Each level has its own key, such as "Af_Level_Event_Logged_12", and one never stored reads
    // as not logged.
    return prefs().getInt(afLevelEventKey(levelNo)) == 1;
}

void Globals::SetAfLevelEventLogged(int levelNo) {
    prefs().setInt(afLevelEventKey(levelNo), 1);
    // Saved at once so that the mark survives if the game ends abruptly.
    prefs().save();
}

}  // namespace pellow
