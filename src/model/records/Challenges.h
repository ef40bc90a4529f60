#pragma once

#include <cstdint>
#include <string>

#include "base/Record.h"
#include "base/Strings.h"

namespace pellow {

/// One day of a challenge week, as the cloud delivers it.
struct DailyChallenge_Firestore {
    std::string dt;      ///< yyyy-MM-dd
    std::string levels;  ///< Level ids, separated by commas.

    void fields(Fields& field) {
        field("dt", dt);
        field("levels", levels);
    }
};

/// The stored challenge of one day.
struct DailyChallengeDef {
    std::string challengeId;  ///< The day, as yyyy-MM-dd.
    std::string levels;
    int time = 0;  ///< The sum of the level times, once all are solved.
    std::string dayOfWeek;
    int isSynced = 0;
    int status = 0;  ///< A DailyChallengeStatus value.
    int isDel = 0;

    void fields(Fields& field) {
        field("challengeId", challengeId, FieldRole::Key);
        field("levels", levels);
        field("time", time);
        field("dayOfWeek", dayOfWeek);
        field("isSynced", isSynced);
        field("status", status);
        field("isDel", isDel);
    }
};

/// One level of one day, copied from the numbered level of that id. Its key is the pair of both.
struct DailyChallengeLevel {
    std::string challengeId;
    int id = 0;
    int levelNo = 0;
    int difficultyLevel = 0;
    std::string levelDetail;
    std::string levelSolution;
    int isLocked = 0;
    int score = 0;
    int stars = 0;
    int moves = 0;
    int time = 0;
    int status = 0;
    std::int64_t ts = 0;

    void fields(Fields& field) {
        field("challengeId", challengeId, FieldRole::Key);
        field("id", id, FieldRole::Key);
        field("levelNo", levelNo);
        field("difficultyLevel", difficultyLevel);
        field("levelDetail", levelDetail);
        field("levelSolution", levelSolution);
        field("isLocked", isLocked);
        field("score", score);
        field("stars", stars);
        field("moves", moves);
        field("time", time);
        field("status", status);
        field("ts", ts);
    }
};

/// A player's entry in one day's ranking.
struct DailyChallengeStats_Firestore {
    std::string id;  ///< The day, a hyphen and the user id; also the id of the document.
    std::string challengeId;
    std::string userId;
    int time = 0;
    std::string firstName;
    NullableText facebookId;
    NullableText userImgUrl;
    std::string country;
    int hideMe = 0;

    void fields(Fields& field) {
        field("id", id);
        field("challengeId", challengeId);
        field("userId", userId);
        field("time", time);
        field("firstName", firstName);
        field("facebookId", facebookId);
        field("userImgUrl", userImgUrl);
        field("country", country);
        field("hideMe", hideMe);
    }
};

/// The challenge row of earlier versions. Its table is only ever emptied.
struct DailyChallenge {
    std::string challengeId;
    std::string challengeDt;
    std::string dailyGameId;
    std::string dailyWeekGameId;
    std::string weeklyGameId;
    std::string lastWeekGameId;
    std::string dayOfWeek;
    std::string levels;
    int skillLevel = 0;
    int status = 0;
    int time = 0;
    int isDel = 0;
    int isSynced = 0;

    void fields(Fields& field) {
        field("challengeId", challengeId, FieldRole::Key);
        field("challengeDt", challengeDt);
        field("dailyGameId", dailyGameId);
        field("dailyWeekGameId", dailyWeekGameId);
        field("weeklyGameId", weeklyGameId);
        field("lastWeekGameId", lastWeekGameId);
        field("dayOfWeek", dayOfWeek);
        field("levels", levels);
        field("skillLevel", skillLevel);
        field("status", status);
        field("time", time);
        field("isDel", isDel);
        field("isSynced", isSynced);
    }
};

/// A set of levels to be played between two dates.
struct Tournament {
    int _id = 0;
    std::string tourTitle;
    std::string tourInfo;
    std::string theme;  ///< JSON.
    int league = 0;
    std::string startDt;
    std::string endDt;
    std::string resultDt;
    int state = 0;  ///< A TournamentState value.
    std::string stateDt;
    std::string updatedAt;
    std::string serverTime;  ///< Stands for the present when the dates are compared.
    int preResultTourId = 0;
    int isCompleted = 0;
    int totalLevel = 0;
    int played = 0;

    void fields(Fields& field) {
        field("_id", _id, FieldRole::Key);
        field("tourTitle", tourTitle);
        field("tourInfo", tourInfo);
        field("theme", theme);
        field("league", league);
        field("startDt", startDt);
        field("endDt", endDt);
        field("resultDt", resultDt);
        field("state", state);
        field("stateDt", stateDt);
        field("updatedAt", updatedAt);
        field("serverTime", serverTime);
        field("preResultTourId", preResultTourId);
        field("isCompleted", isCompleted);
        field("totalLevel", totalLevel);
        field("played", played);
    }
};

/// One level of a tournament, of any LevelType.
struct TournamentLevel {
    int id = 0;
    int tourId = 0;
    int levelType = 0;
    int levelNo = 0;
    std::string levelDetail;
    std::string levelSolution;
    int star1Time = 0;
    int star2Time = 0;
    int star3Time = 0;
    int isLocked = 0;
    int difficultyLevel = 0;
    int score = 0;
    int moves = 0;
    int time = 0;
    int stars = 0;
    int isSynced = 0;
    int status = 0;
    std::string updatedAt;
    std::string createdAt;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("tourId", tourId);
        field("levelType", levelType);
        field("levelNo", levelNo);
        field("levelDetail", levelDetail);
        field("levelSolution", levelSolution);
        field("star1Time", star1Time);
        field("star2Time", star2Time);
        field("star3Time", star3Time);
        field("isLocked", isLocked);
        field("difficultyLevel", difficultyLevel);
        field("score", score);
        field("moves", moves);
        field("time", time);
        field("stars", stars);
        field("isSynced", isSynced);
        field("status", status);
        field("updatedAt", updatedAt);
        field("createdAt", createdAt);
    }
};

/// The player's total in a tournament.
struct TourScore {
    int tourId = 0;
    int score = 0;

    void fields(Fields& field) {
        field("tourId", tourId);
        field("score", score);
    }
};

}  // namespace pellow
