/*
 * Provides shared helpers for files, time and numbers, and keeps the game settings in memory and
 * in the stored preferences in step. One table links each switch to its preference key, and
 * loading, saving and setting all go through it. Loading fills in missing switches, applies the
 * theme and then announces the music setting, in that order, so that listeners find everything in
 * place.
 */
#include "model/Utillites.h"

#include <array>
#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Device.h"
#include "platform/Prefs.h"

namespace pellow::Utillites {
namespace {

struct Switch {
    const char* key;
    bool GameSettings::*flag;
    bool firstRunValue;
};

// A new row is enough for a switch to be loaded, saved and set; the array takes its size from the
// rows.
constexpr std::array Switches{
    Switch{"music", &GameSettings::music, false},
    Switch{"sounds", &GameSettings::sounds, true},
    Switch{"vibrate", &GameSettings::vibrate, true},
    Switch{"colorBlind", &GameSettings::colorBlind, false},
};

std::int64_t secondsSince1970(DateTime time) {
    return (time - DateTime::unixEpoch()).count() / TicksPerSecond;
}

bool checkPathGiven(const Path& filePath) {
    if (filePath.empty()) {
        logError("Please Provide File Path");
    }
    return !filePath.empty();
}

}  // namespace

bool isInternetAvailable() {
    return platform::device().isOnline();
}

bool IsJson(std::string_view text) {
    const std::string json = trim(text);
    // "{oops}" passes and "{]" does not.
    return (json.starts_with('{') && json.ends_with('}')) || (json.starts_with('[') && json.ends_with(']'));
}

void CheckAndCreateParentDirectories(const Path& filePath) {
    std::error_code error;
    if (filePath.has_parent_path()) {
        std::filesystem::create_directories(filePath.parent_path(), error);
    }
    if (error) {
        logError("Error creating directories: {}", error.message());
    }
}

bool isAssetDirectoryExistLocal(std::string_view name) {
    // An empty result from safeJoin gives false before the disk is touched.
    const auto folder = safeJoin(platform::device().dataDir() / "Assets", name);
    std::error_code ignored;
    return folder && std::filesystem::is_directory(*folder, ignored);
}

void writeJsonFile(const Path& filePath, ValueRef value) {
    if (checkPathGiven(filePath)) {
        replaceFile(filePath, valueToJsonText(value, -1));
    }
}

void readJsonFile(const Path& filePath, ValueRef into) {
    if (!checkPathGiven(filePath)) {
        return;
    }
    // Without a text, `into` keeps the values it came with, which is how GenerateTFromFile returns
    // defaults.
    if (const auto text = readFile(filePath, RecordTextLimits.bytes)) {
        readJsonText(*text, into);
    } else {
        logError("Please Provide Correct File Path");
    }
}

int GetUnixTimestamp() {
    return static_cast<int>(secondsSince1970(DateTime::utcNow()));
}

std::string GetTimestamp() {
    // Not interchangeable with GetUnixTimestamp(): at UTC+2 this is 7200 higher.
    return std::to_string(secondsSince1970(DateTime::now()));
}

std::int64_t GetTimestampLongVal() {
    return DateTime::now().ticks() / TicksPerMillisecond;
}

std::string GetUTCDateTime() {
    return DateTime::utcNow().format("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fff'Z'");
}

float GetDecimalPart(float value) {
    return value - std::floor(value);
}

int GetIntegerPart(float value) {
    // Rounds down, so it adds up with GetDecimalPart(): -2.25 gives -3, and -3 + 0.75 is -2.25.
    return truncateToInt(std::floor(value));
}

std::string GetCountryFlagUrl(std::string_view countryCode) {
    return replaceAll(Constants::CountryFlagUrl(), "xx", toLower(countryCode));
}

void loadSettings() {
    for (const Switch& setting : Switches) {
        if (!prefs().hasKey(setting.key)) {
            prefs().setInt(setting.key, setting.firstRunValue ? 1 : 0);
        }
        // Only a stored 1 means on; any other number reads as off.
        globals().gameSettings.*setting.flag = prefs().getInt(setting.key) == 1;
    }
    loadAndSetGlobalTheme();
    prefs().save();
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

void saveSettings() {
    for (const Switch& setting : Switches) {
        prefs().setInt(setting.key, globals().gameSettings.*setting.flag ? 1 : 0);
    }
    prefs().save();
}

void setSwitch(bool GameSettings::*flag, bool on) {
    const auto setting = std::ranges::find(Switches, flag, &Switch::flag);
    globals().gameSettings.*flag = on;
    // A flag outside the table changes in memory only.
    if (setting != Switches.end()) {
        prefs().setInt(setting->key, on ? 1 : 0);
    }
}

void setMusicForNow(bool on) {
    globals().gameSettings.music = on;
}

void selectTheme(int themeId, bool store) {
    globals().gameSettings.selectedThemeId = themeId;
    if (store) {
        prefs().setInt("theme", themeId);
    }
}

void loadAndSetGlobalTheme() {
    std::optional<Theme> theme;
    // The callback reports a match by filling `theme`; if it stays empty, the default is used and
    // its id replaces the selection, in memory and in the preferences.
    uiGlobals().findTheme(globals().gameSettings.selectedThemeId, theme);
    if (!theme) {
        theme = UIGlobals::defaultTheme();
        globals().gameSettings.selectedThemeId = UIGlobals::DefaultThemeId;
        prefs().setInt("theme", UIGlobals::DefaultThemeId);
    }
    uiGlobals().gameTheme = std::move(*theme);
}

}  // namespace pellow::Utillites
