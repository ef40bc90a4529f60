#pragma once

#include <string>

#include "base/Record.h"
#include "model/Codes.h"

namespace pellow {

/// One row of a leaderboard.
struct LeaderBoard {
    std::string userId;
    std::string firstName;
    std::string facebookId;
    std::string avatar;
    int score = 0;
    int rank = 0;
    int type = 0;  ///< A LeaderBoardTypes value.
    std::string careerRank;
    std::string userImgUrl;
    std::string country;

    void fields(Fields& field) {
        field("userId", userId);
        field("firstName", firstName);
        field("facebookId", facebookId);
        field("avatar", avatar);
        field("score", score);
        field("rank", rank);
        field("type", type);
        field("careerRank", careerRank);
        field("userImgUrl", userImgUrl);
        field("country", country);
    }
};

/// The best scorer of a level, among everybody or among friends. Its key is the level and the type.
struct LevelBestScorer {
    int levelId = 0;
    int levelNo = 0;
    int type = 0;
    std::string userId;
    std::string firstName;
    std::string facebookId;
    int score = 0;
    std::string dt;

    void fields(Fields& field) {
        field("levelId", levelId, FieldRole::Key);
        field("levelNo", levelNo);
        field("type", type, FieldRole::Key);
        field("userId", userId);
        field("firstName", firstName);
        field("facebookId", facebookId);
        field("score", score);
        field("dt", dt);
    }
};

/// The rank that a time on a level earns.
struct LevelEndRanks {
    int levelId = 0;
    int time = 0;
    int rank = 0;
    std::string dt;

    void fields(Fields& field) {
        field("levelId", levelId);
        field("time", time);
        field("rank", rank);
        field("dt", dt);
    }
};

/// A gift, or a request for one, between two players.
struct UserGift {
    std::string _id;
    std::string fromUserId;
    std::string fromUserName;
    std::string fromUserFacebookId;
    std::string toUserId;
    std::string updatedAt;
    std::string createdAt;  ///< Both are dates as text; DateTime::parse reads them.
    std::string title;
    int qty = 0;
    std::string sentDesc;
    std::string recDesc;
    std::string reqDesc;
    std::string accDesc;
    int status = 0;  ///< A GiftStatus value.

    void fields(Fields& field) {
        field("_id", _id, FieldRole::Key);
        field("fromUserId", fromUserId);
        field("fromUserName", fromUserName);
        field("fromUserFacebookId", fromUserFacebookId);
        field("toUserId", toUserId);
        field("updatedAt", updatedAt);
        field("createdAt", createdAt);
        field("title", title);
        field("qty", qty);
        field("sentDesc", sentDesc);
        field("recDesc", recDesc);
        field("reqDesc", reqDesc);
        field("accDesc", accDesc);
        field("status", status);
    }
};

/// What a gift holds and says.
struct GiftDef {
    int frndCount = 0;
    std::string title;
    int status = 0;
    std::string accDesc;
    std::string recDesc;
    std::string sentDesc;
    std::string reqDesc;
    int qty = 0;

    void fields(Fields& field) {
        field("frndCount", frndCount);
        field("title", title);
        field("status", status);
        field("accDesc", accDesc);
        field("recDesc", recDesc);
        field("sentDesc", sentDesc);
        field("reqDesc", reqDesc);
        field("qty", qty);
    }
};

/// A message in the player's inbox.
struct UserInbox {
    int id = 0;
    std::string userId;
    std::string title;
    std::string msg;
    std::string msgType;
    std::string updatedAt;
    int isRead = Status::NO;

    void fields(Fields& field) {
        field("id", id, FieldRole::AutoKey);
        field("userId", userId);
        field("title", title);
        field("msg", msg);
        field("msgType", msgType);
        field("updatedAt", updatedAt);
        field("isRead", isRead);
    }
};

}  // namespace pellow
