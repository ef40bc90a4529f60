#pragma once

#include <cstdint>
#include <string>

#include "base/Record.h"

namespace pellow {

/// A configuration row: what operators tune. Its tags hold numbers as decimal text and structures as JSON.
struct FeaturesConfig {
    int type = 0;  ///< A FeaturesTypes value, a theme id or another agreed number. 0 is a real key.
    std::string title;
    int status = 0;  ///< Above 0 when the feature is on.
    std::string tag1;
    std::string tag2;
    std::string tag3;
    std::string tag4;
    std::string tag5;
    std::string dt;  ///< A date number in decimal text.
    int isDel = 0;
    std::string updatedAt;
    std::string createdAt;
    std::int64_t ts = 0;
    std::string actDt;  ///< The feature is available only after this date number.
    int minVersion = 0;
    std::string os;

    void fields(Fields& field) {
        field("type", type, FieldRole::Key);
        field("title", title);
        field("status", status);
        field("tag1", tag1);
        field("tag2", tag2);
        field("tag3", tag3);
        field("tag4", tag4);
        field("tag5", tag5);
        field("dt", dt);
        field("isDel", isDel);
        field("updatedAt", updatedAt);
        field("createdAt", createdAt);
        field("ts", ts);
        field("actDt", actDt);
        field("minVersion", minVersion);
        field("os", os);
    }
};

/// A row as the remote configuration delivers it: the tags were JSON values of any kind, and `dt` and `actDt` are
/// written as dates. DataTypeExtension::ToFeatureConfig makes a row of it.
struct FeaturesConfigJson : FeaturesConfig {};

/// A prompt offered to the player.
struct PopUp {
    std::string PopUpType;
    std::string Title;
    std::string Message;
    std::string BtnOkText;
    std::string BtnCancelText;
    bool BtnOkPressed = false;
    bool BtnCancelPressed = false;
    bool doShow = false;
    int PanelType = 0;  ///< A PopUpPanelType value.
    int popupCount = 0;
};

/// An in-game banner.
struct InAppNotification {
    int id = 0;
    std::string notiType;  ///< An InAppNotificationTypes value.
    std::string title;
    std::string message;
    std::string imgUrl;
    int showTime = 0;  ///< Seconds.

    void fields(Fields& field) {
        field("id", id);
        field("notiType", notiType);
        field("title", title);
        field("message", message);
        field("imgUrl", imgUrl);
        field("showTime", showTime);
    }
};

/// A level-end advert rule for a range of levels.
struct LEAD {
    int id = 0;
    int fromLevel = 0;
    int toLevel = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int minTime = 0;
    std::string adType;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("fromLevel", fromLevel);
        field("toLevel", toLevel);
        field("minLevel", minLevel);
        field("maxLevel", maxLevel);
        field("minTime", minTime);
        field("adType", adType);
    }
};

/// How often a level-completion advert may show.
struct LevelCompleteAdvertDef {
    int timeIntvl = 0;
    int levelIntvl = 0;
    int type = 0;  ///< A LevelCompleteAdvertTypes value.
    std::string title;

    void fields(Fields& field) {
        field("timeIntvl", timeIntvl);
        field("levelIntvl", levelIntvl);
        field("type", type);
        field("title", title);
    }
};

/// What a level-completion advert shows.
struct LevelCompleteAdvertContentDef {
    int type = 0;
    int subType = 0;
    std::string title;
    std::string message;
    std::string optInURL;
    std::string imgURL;
    std::string btnImgURL;

    void fields(Fields& field) {
        field("type", type);
        field("subType", subType);
        field("title", title);
        field("message", message);
        field("optInURL", optInURL);
        field("imgURL", imgURL);
        field("btnImgURL", btnImgURL);
    }
};

/// A known version of the application.
struct AppVersions {
    std::string ver;
    std::string title;
    std::string desc;
    std::string url;
    std::string msgText;
    std::string os;
    int isFUReq = 0;  ///< Status::YES when the update is required.

    void fields(Fields& field) {
        field("ver", ver, FieldRole::Key);
        field("title", title);
        field("desc", desc);
        field("url", url);
        field("msgText", msgText);
        field("os", os);
        field("isFUReq", isFUReq);
    }
};

/// A maintenance statement from a server. It is stored and never run.
struct SqlsDef {
    std::string id;
    std::string title;
    std::string sqlOrder;
    std::string sqlText;
    int status = 0;
    std::string updatedAt;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("title", title);
        field("sqlOrder", sqlOrder);
        field("sqlText", sqlText);
        field("status", status);
        field("updatedAt", updatedAt);
    }
};

/// An account used for testing.
struct TestUser {
    std::string userId;
    std::string userName;

    void fields(Fields& field) {
        field("userId", userId, FieldRole::Key);
        field("userName", userName);
    }
};

}  // namespace pellow
