#pragma once

#include <sys/resource.h>

#include "base/Files.h"

namespace pellow::test {

/// While it lives, no file of this process can be written beyond this many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
};

/// While it lives, this thread can change nothing in the folder. That holds for root too, who gives up the right to
/// pass over permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(Path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    Path folder_;
};

}  // namespace pellow::test
