#pragma once

#include <string>

#include "base/Record.h"

namespace pellow {

/// An experiment, and the groups that it divides players into.
struct ABTest {
    std::string title;
    std::string id;
    std::string segments;
    int status = 0;

    void fields(Fields& field) {
        field("title", title);
        field("id", id);
        field("segments", segments);
        field("status", status);
    }
};

/// Something that a player did within an experiment.
struct ABTestEvt {
    std::string testId;
    std::string segment;
    int type = 0;  ///< An ABTestEvtTypes value.
    std::string tag1;
    std::string tag2;
    std::string tag3;
    std::string tag4;
    std::string tag5;

    void fields(Fields& field) {
        field("testId", testId);
        field("segment", segment);
        field("type", type);
        field("tag1", tag1);
        field("tag2", tag2);
        field("tag3", tag3);
        field("tag4", tag4);
        field("tag5", tag5);
    }
};

/// An analytics event that falls due at a level or on a day.
struct EvtDef {
    int id = 0;
    std::string title;
    std::string name;
    int levelNo = 0;
    int day = 0;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("title", title);
        field("name", name);
        field("levelNo", levelNo);
        field("day", day);
    }
};

/// One entry of a player's activity log.
struct LogEvt {
    std::string id;
    std::string evt;  ///< A LogEvtTypes value.
    std::string userId;
    std::string os;
    std::string val1;
    std::string val2;
    std::string val3;
    std::string val4;
    std::string val5;

    void fields(Fields& field) {
        field("id", id);
        field("evt", evt);
        field("userId", userId);
        field("os", os);
        field("val1", val1);
        field("val2", val2);
        field("val3", val3);
        field("val4", val4);
        field("val5", val5);
    }
};

}  // namespace pellow
