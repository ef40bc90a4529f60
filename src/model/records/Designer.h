#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Record.h"
#include "base/Strings.h"

namespace pellow {

/// The address of the small social picture that the designer's lists show; empty without a social id.
std::string socialThumbnailUrl(const std::string& facebookId);

/// A pack of levels made in the level designer.
struct DesignedLevelPack {
    std::string _id;
    std::string creatorId;
    std::string title;
    std::string updatedAt;
    std::string createdAt;
    int status = 0;  ///< A FriendLevelsPackStatus value.
    int rating = 0;
    std::string firstName;
    std::string country;
    NullableText userImgUrl;
    NullableText facebookId;
    std::string careerRank;
    int totalLevel = 0;
    int played = 0;

    void fields(Fields& field) {
        field("_id", _id, FieldRole::Key);
        field("creatorId", creatorId);
        field("title", title);
        field("updatedAt", updatedAt);
        field("createdAt", createdAt);
        field("status", status);
        field("rating", rating);
        field("firstName", firstName);
        field("country", country);
        field("userImgUrl", userImgUrl);
        field("facebookId", facebookId);
        field("careerRank", careerRank);
        field("totalLevel", totalLevel);
        field("played", played);
    }
};

/// A level made in the level designer, with the player's result on it.
struct DesignedLevel {
    std::string _id;
    std::string packId;
    std::string creatorId;
    int levelNo = 0;
    std::string levelDetail;
    std::string levelSolution;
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
        field("_id", _id, FieldRole::Key);
        field("packId", packId);
        field("creatorId", creatorId);
        field("levelNo", levelNo);
        field("levelDetail", levelDetail);
        field("levelSolution", levelSolution);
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

/// A designed level in its pack's play order.
struct DesignedLevelNode {
    DesignedLevel value;
    std::shared_ptr<DesignedLevelNode> next;
};

/// The first node of a list of these levels; null when there are none.
std::shared_ptr<DesignedLevelNode> linkDesignedLevels(const std::vector<DesignedLevel>& levels);

/// A friend who has published packs.
struct LevelDesignerFriends {
    std::string creatorId;
    std::string firstName;
    std::string country;
    std::string userImgUrl;
    std::string facebookId;
    std::string careerRank;
    std::string updatedAt;

    void fields(Fields& field) {
        field("creatorId", creatorId);
        field("firstName", firstName);
        field("country", country);
        field("userImgUrl", userImgUrl);
        field("facebookId", facebookId);
        field("careerRank", careerRank);
        field("updatedAt", updatedAt);
    }
};

/// One row of the ranking of a designed level or pack.
struct DesignedLevelLeaderBoard {
    std::string firstName;
    std::string userId;
    std::string country;
    std::string userImgUrl;
    std::string countryImgUrl;
    std::string facebookId;
    std::string careerRank;
    int time = 0;

    /// The address of the player's social picture; empty without a social id.
    std::string getImageUrl() const;

    void fields(Fields& field) {
        field("firstName", firstName);
        field("userId", userId);
        field("country", country);
        field("userImgUrl", userImgUrl);
        field("countryImgUrl", countryImgUrl);
        field("facebookId", facebookId);
        field("careerRank", careerRank);
        field("time", time);
    }
};

}  // namespace pellow
