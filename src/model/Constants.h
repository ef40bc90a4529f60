#pragma once

#include <string>

/// The game's fixed values. Those that differ from one deployment to the next are functions over the settings.
namespace pellow::Constants {

inline constexpr auto AppName = "Pellow";
inline constexpr auto DatabaseName = "pellow_db.sqlite";
inline constexpr int DatabaseVersion = 44;
inline constexpr int MaxNormalGameLevelNo = 4440;
inline constexpr int LevelsPerStage = 30;
inline constexpr int LevelsPerChallenge = 3;
/// The empty date of rows and stored settings.
inline constexpr auto DefaultDateTime = "2001-01-01 00:00:00";
/// The country of a profile until the location service has answered.
inline constexpr auto UnknownCountry = "UnKnown";

// How an operation went.
inline constexpr int Success = 100;
inline constexpr int Failure = -100;
/// The answer came, but what it held cannot be read.
inline constexpr int Unreadable = -200;
/// The answer came, but the saved game refused to keep it.
inline constexpr int NotStored = -300;
inline constexpr int INFO = 200;
inline constexpr int VideoPlayStarts = 300;
inline constexpr int VideoClosedBeforePlay = 400;

/// Stored under "FBRewardReceived" once the sign-in reward has been given.
inline constexpr int FBRewardReceived = 100;
/// The code of the server-time request.
inline constexpr int GetServerTime = 0;
inline constexpr int dragThreshold = 30;
inline constexpr float SfxVolume = 0.7f;
/// A solved level scores this minus its whole seconds.
inline constexpr int SuperScore = 1'000'000;

/// Holds "xx" where the country code goes.
std::string CountryFlagUrl();
/// The base address of the social network's pictures.
std::string socialPictureUrl();
std::string ZOBUAPIServerURL();
std::string ZOBUContentServer();

/// A page that sends the reader to the right store.
std::string storeRedirectUrl();
std::string playStoreAppUrl();
std::string appStoreAppUrl();
std::string privacyUrl();
std::string termsUrl();
std::string contactEmail();

std::string url_facebook();
std::string url_twitter();
std::string url_instagram();
std::string app_facebook_android();
std::string app_facebook_ios();
std::string app_twitter();
std::string app_instagram();

std::string apploveinBannerUnitId();
std::string applovinInterstitialUnitId();
std::string applovinRewardedVideoUnitId();

/// The user whose designed levels and packs are never saved.
std::string TestUserID();
/// The password behind the encryption of the stored Facebook id.
std::string EncryptionKey();

}  // namespace pellow::Constants
