#pragma once

#include <string>

#include "base/Record.h"

namespace pellow {

// The rows of queries that answer with a single column.

/// A level number, or a number of levels.
struct GameLevelOffset {
    int Offset = 0;

    void fields(Fields& field) { field("Offset", Offset); }
};

/// The version of a file's schema.
struct DatabaseVersion {
    int user_version = 0;

    void fields(Fields& field) { field("user_version", user_version); }
};

/// An element of a list of numbers.
struct IntList {
    int value = 0;

    void fields(Fields& field) { field("value", value); }
};

/// An element of a list of texts.
struct StrList {
    std::string value;

    void fields(Fields& field) { field("value", value); }
};

/// Level ids, joined by commas.
struct str {
    std::string text;

    void fields(Fields& field) { field("text", text); }
};

}  // namespace pellow
