#pragma once

#include <memory>
#include <string>

#include "base/Record.h"
#include "base/Strings.h"

namespace pellow {

/// The player's identity and progress counters.
struct UserStats {
    std::string userId;
    int noOfAchievements = 0;
    int dailyChallengePlayed = 0;
    int dailyChallengeCompleted = 0;
    int normalGameLevelsCompleted = 0;  ///< The highest level completed, not a count. Recomputed at every save.
    int normalGameStagesCompleted = 0;
    int linesCount = 0;
    int playTime = 0;  ///< Seconds.
    int normalGameTotalHintsUsed = 0;

    void fields(Fields& field) {
        field("userId", userId, FieldRole::Key);
        field("noOfAchievements", noOfAchievements);
        field("dailyChallengePlayed", dailyChallengePlayed);
        field("dailyChallengeCompleted", dailyChallengeCompleted);
        field("normalGameLevelsCompleted", normalGameLevelsCompleted);
        field("normalGameStagesCompleted", normalGameStagesCompleted);
        field("linesCount", linesCount);
        field("playTime", playTime);
        field("normalGameTotalHintsUsed", normalGameTotalHintsUsed);
    }
};

/// Who the player is to other players, with the bookkeeping of rewards, consent and adverts.
struct BaseProfile : UserStats {
    std::string loginType;  ///< A LoginTypes value.
    std::string emailId;
    std::string firstName;
    std::string country;
    NullableText userImgUrl;
    NullableText countryImgUrl;
    NullableText facebookId;  ///< Stored encrypted.
    std::string careerRank;
    int lastDRAvailedID = 0;  ///< The day of the last daily reward taken, as yyyymmdd.
    std::string lastDRAvailedDT;
    int drCount = 0;
    int tourCount = 0;
    int lastTourId = 0;
    int giftCount = 0;
    std::string currentOS;
    std::string deviceUID;
    NullableText savedGame;
    int appVersion = 0;
    int installVersion = 0;
    NullableText pushDeviceToken;  ///< Never sent to the cloud.
    NullableText fbAccessToken;    ///< Always empty: only the sign-in service holds the token.
    int hideMe = 0;                ///< Status::YES keeps the player off the leaderboards.
    int adConsent = 0;
    int bnr = 0;
    int mrec = 0;
    int ints = 0;
    int rv = 0;
    int days = 0;
    std::string createdAt;

    /// The address of the player's picture; empty when there is none.
    std::string getImageUrl() const;

    void fields(Fields& field) {
        UserStats::fields(field);
        field("loginType", loginType);
        field("emailId", emailId);
        field("firstName", firstName);
        field("country", country);
        field("userImgUrl", userImgUrl);
        field("countryImgUrl", countryImgUrl);
        field("facebookId", facebookId);
        field("careerRank", careerRank);
        field("lastDRAvailedID", lastDRAvailedID);
        field("lastDRAvailedDT", lastDRAvailedDT);
        field("drCount", drCount);
        field("tourCount", tourCount);
        field("lastTourId", lastTourId);
        field("giftCount", giftCount);
        field("currentOS", currentOS);
        field("deviceUID", deviceUID);
        field("savedGame", savedGame);
        field("appVersion", appVersion);
        field("installVersion", installVersion);
        field("pushDeviceToken", pushDeviceToken);
        field("fbAccessToken", fbAccessToken);
        field("hideMe", hideMe);
        field("adConsent", adConsent);
        field("bnr", bnr);
        field("mrec", mrec);
        field("ints", ints);
        field("rv", rv);
        field("days", days);
        field("createdAt", createdAt);
    }
};

/// The player: the one row of its table, and the body of the cloud profile document.
struct UserProfile : BaseProfile {
    int skillLevel = 0;
    int remainingHints = 0;
    int remainingPauses = 0;  ///< Time freezes.
    int coins = 0;
    int lives = 0;
    int DcPlayed = 0;
    int normalLevelsPlayed = 0;
    int stars = 0;
    std::string adRev;  ///< Advertising revenue in US dollars, as decimal text.
    std::string network;
    std::string campaign;
    std::string siteId;
    std::string abTest;
    std::string abTestId;
    std::string afId;
    std::string installDt;
    std::string avatar;  ///< The index of a built-in avatar, as decimal text.

    /// Makes this a new guest player.
    void populateDefaultValues();

    void fields(Fields& field) {
        BaseProfile::fields(field);
        field("skillLevel", skillLevel);
        field("remainingHints", remainingHints);
        field("remainingPauses", remainingPauses);
        field("coins", coins);
        field("lives", lives);
        field("DcPlayed", DcPlayed);
        field("normalLevelsPlayed", normalLevelsPlayed);
        field("stars", stars);
        field("adRev", adRev);
        field("network", network);
        field("campaign", campaign);
        field("siteId", siteId);
        field("abTest", abTest);
        field("abTestId", abTestId);
        field("afId", afId);
        field("installDt", installDt);
        field("avatar", avatar);
    }
};

/// Each save replaces the global profile, so share it and never keep a reference across a save.
using UserProfilePtr = std::shared_ptr<UserProfile>;

/// Progress that support has granted a player. -100 stands for "not granted", and for "used".
struct UserDataRestoreDef {
    int coins = -100;
    int normalLevelsPlayed = -100;
    int DcPlayed = -100;
    int gameRestore = -100;  ///< Status::YES offers the restore to the player.

    void fields(Fields& field) {
        field("coins", coins);
        field("normalLevelsPlayed", normalLevelsPlayed);
        field("DcPlayed", DcPlayed);
        field("gameRestore", gameRestore);
    }
};

/// Where a push message leads.
struct pushUserData {
    std::string targetScene;
    std::string targetPanel;

    void fields(Fields& field) {
        field("targetScene", targetScene);
        field("targetPanel", targetPanel);
    }
};

}  // namespace pellow
