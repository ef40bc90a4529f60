#pragma once

#include <any>
#include <string>
#include <vector>

#include "base/Record.h"
#include "model/Delegates.h"
#include "model/records/Challenges.h"
#include "model/records/Levels.h"
#include "model/records/Rewards.h"
#include "model/records/Social.h"

namespace pellow {

// The shapes that the legacy backend speaks.

/// The envelope of every answer.
struct ZOBUResponse {
    int status = 0;
    std::string statusMsg;
    int errorCode = 0;
    std::string errorMsg;
    int http_status = 0;
    std::string data;  ///< Any JSON value, as its text.

    void fields(Fields& field) {
        field("status", status);
        field("statusMsg", statusMsg);
        field("errorCode", errorCode);
        field("errorMsg", errorMsg);
        field("http_status", http_status);
        field("data", data);
    }
};

/// An answer that only tells how it went.
struct ServerStatusResponse {
    int status = 0;
    std::string msg;

    void fields(Fields& field) {
        field("status", status);
        field("msg", msg);
    }
};

/// What went wrong with a request.
struct App42Exception {
    int httpErrorCode = 0;
    int appErrorCode = 0;
    std::string message;
    std::string details;

    void fields(Fields& field) {
        field("httpErrorCode", httpErrorCode);
        field("appErrorCode", appErrorCode);
        field("message", message);
        field("details", details);
    }
};

/// An answer that waits to be handed to its caller.
struct queueCallbackData {
    CallBackDelegate callBackMethod;
    std::any serverResp;
    int respType = 0;
};

/// A friend on the social network.
struct FBUser {
    std::string id;
    std::string name;
    std::string imageUrl;
    std::string rank;

    void fields(Fields& field) {
        field("id", id);
        field("name", name);
        field("imageUrl", imageUrl);
        field("rank", rank);
    }
};

/// A summary of a player's progress.
struct ProfileStats {
    int totalNormalLevelPlayed = 0;
    int totalStagesCompleted = 0;

    void fields(Fields& field) {
        field("totalNormalLevelPlayed", totalNormalLevelPlayed);
        field("totalStagesCompleted", totalStagesCompleted);
    }
};

/// Another game to promote, with its store pages.
struct MoreGames {
    int id = 0;
    std::string title;
    std::string iconUrl;
    std::string anroidUrl;
    std::string iosUrl;

    void fields(Fields& field) {
        field("id", id, FieldRole::AutoKey);
        field("title", title);
        field("iconUrl", iconUrl);
        field("anroidUrl", anroidUrl);
        field("iosUrl", iosUrl);
    }
};

/// A country and its two-letter code.
struct countries {
    std::string countryCode;
    std::string countryName;

    void fields(Fields& field) {
        field("countryCode", countryCode);
        field("countryName", countryName);
    }
};

/// An element of a list of level ids.
struct levelId {
    int id = 0;

    void fields(Fields& field) { field("id", id); }
};

/// An element of a list of achievement ids.
struct achId {
    int id = 0;

    void fields(Fields& field) { field("id", id); }
};

/// An element of a list of challenge ids.
struct challengeId {
    std::string id;

    void fields(Fields& field) { field("id", id); }
};

/// A whole challenge week.
struct WeekChallenge_Firestore {
    std::vector<DailyChallenge_Firestore> dcList;

    void fields(Fields& field) { field("dcList", dcList); }
};

/// The rows of a reward month.
struct ListOfDailyRewardsDef {
    std::vector<pellow::DailyRewardDef> DailyRewardDef;

    void fields(Fields& field) { field("DailyRewardDef", DailyRewardDef); }
};

/// The best scorers of some levels.
struct LevelBestScorers {
    std::vector<pellow::LevelBestScorer> LevelBestScorer;

    void fields(Fields& field) { field("LevelBestScorer", LevelBestScorer); }
};

/// A list of gifts.
struct UserGifts {
    std::vector<UserGift> GiftList;

    void fields(Fields& field) { field("GiftList", GiftList); }
};

/// A friend's result on a challenge level.
struct FrndChallengeUserLevel : LevelStats {
    std::string userId;
    std::string challengeTs;
    int challengeCompleted = 0;

    /// Copies the result, and counts the level as not yet finished.
    void populateLevelStats(const LevelStats& stats);
};

}  // namespace pellow
