#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/Record.h"
#include "model/records/Session.h"

/// Small operations that much of the game shares. Higher layers add those that need them.
namespace pellow::Utillites {

/// Whether a network can be reached; no connection is tried.
bool isInternetAvailable();
/// Looks only at the brackets around the text.
bool IsJson(std::string_view text);

/// A failure is only logged.
void CheckAndCreateParentDirectories(const Path& filePath);
/// Whether the data folder holds "Assets/<name>".
bool isAssetDirectoryExistLocal(std::string_view name);
void writeJsonFile(const Path& filePath, ValueRef value);
void readJsonFile(const Path& filePath, ValueRef into);

template <class T>
void GenerateAndSaveJson(const Path& filePath, T config) {
    writeJsonFile(filePath, ValueRef(config));
}

/// A default T when there is no such file. Throws JsonError when the file holds something else.
template <class T>
T GenerateTFromFile(const Path& filePath) {
    T value{};
    readJsonFile(filePath, ValueRef(value));
    return value;
}

int GetUnixTimestamp();
/// The seconds since 1970 on the local clock.
std::string GetTimestamp();
/// The milliseconds since the year 1 on the local clock.
std::int64_t GetTimestampLongVal();
/// ISO 8601 with milliseconds.
std::string GetUTCDateTime();

/// What lies above the floor: -2.25 gives 0.75.
float GetDecimalPart(float value);
int GetIntegerPart(float value);

std::string GetCountryFlagUrl(std::string_view countryCode);

/// Loads the four switches, storing the default of any that is missing, applies the theme and publishes
/// MusicSettingChange. The stored theme is not read back: every start opens in the default one.
void loadSettings();
/// Stores the four switches, but not the theme.
void saveSettings();
/// Makes the selected theme the current one, or selects the default when there is no such theme.
void loadAndSetGlobalTheme();
// The one writer of `Globals::gameSettings`, besides the two above.
/// Sets one of the four switches and stores it.
void setSwitch(bool GameSettings::*flag, bool on);
/// Plays or silences the music for now, as a video does, and leaves the stored switch as it is.
void setMusicForNow(bool on);
/// Selects a theme, and stores it when `store`.
void selectTheme(int themeId, bool store);

}  // namespace pellow::Utillites
