#pragma once

#include <future>

#include "base/Files.h"

namespace pellow {

/// Checks a database file on a thread of its own, so that a start can open its window meanwhile. It only reads the
/// file, through a connection of its own. A DatabaseManager given it skips its own check of that file when this one
/// found it sound; on any other answer it checks as it always does, and reports what it finds.
class DatabaseCheck {
public:
    explicit DatabaseCheck(Path file);
    DatabaseCheck(const DatabaseCheck&) = delete;
    DatabaseCheck& operator=(const DatabaseCheck&) = delete;
    /// Waits for the check.
    ~DatabaseCheck();

    const Path& file() const { return file_; }
    /// Waits for the check, and answers whether the file was there, could be read and had nothing wrong with it. It
    /// answers so only once, as the file may have changed by a later start: false after that.
    bool foundSound();

private:
    Path file_;
    std::future<bool> checking_;
};

}  // namespace pellow
