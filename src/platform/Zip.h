#pragma once

#include <cstdint>

#include "base/Files.h"

namespace pellow::platform {

struct ZipLimits {
    std::uint64_t maxBytes = 512 << 20;
    std::int64_t maxEntries = 10'000;
};

/// Unpacks an archive into a folder, which is created when missing.
///
/// Throws std::runtime_error, and leaves none of the archive's files behind, when the archive is unreadable or over the
/// limits, or an entry is a link, would leave the folder or names a file that exists, and when the zip library is
/// missing.
void extractZip(const Path& archive, const Path& folder, ZipLimits limits = {});

/// Whether the path, which need not exist, is still within the folder once links are followed.
bool staysInside(const Path& folder, const Path& path);

}  // namespace pellow::platform
