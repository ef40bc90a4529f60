#pragma once

#include <optional>

#include "base/DateTime.h"
#include "base/Files.h"

namespace pellow::platform {

/// When a file was last written and last read, in UTC and to the second.
struct FileTimes {
    DateTime written;
    DateTime accessed;
};

/// Nothing when the file cannot be examined.
std::optional<FileTimes> fileTimes(const Path& file);
/// A failure is ignored.
void setFileTimes(const Path& file, const FileTimes& times);

}  // namespace pellow::platform
