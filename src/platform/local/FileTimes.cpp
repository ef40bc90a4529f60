/*
 * Reads and sets the times at which a file was last written and accessed, in whole seconds, so
 * fractions are dropped both ways.
 */
#include "platform/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace pellow::platform {

namespace {

timespec toTimespec(DateTime time) {
    return {.tv_sec = (time - DateTime::unixEpoch()).count() / TicksPerSecond};
}

DateTime toDate(const timespec& time) {
    // A time before 1970 becomes the epoch, and one past the last DateTime its last whole second,
    // keeping the sum in range.
    const time_t latest = toTimespec(DateTime::fromTicks(DateTime::MaxTicks)).tv_sec;
    return DateTime::unixEpoch() + std::chrono::seconds(std::clamp<time_t>(time.tv_sec, 0, latest));
}

}  // namespace

std::optional<FileTimes> fileTimes(const Path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileTimes{toDate(status.st_mtim), toDate(status.st_atim)};
}

void setFileTimes(const Path& file, const FileTimes& times) {
    // The call takes the access time first.
    const std::array both{toTimespec(times.accessed), toTimespec(times.written)};
    ::utimensat(AT_FDCWD, file.c_str(), both.data(), 0);
}

}  // namespace pellow::platform
