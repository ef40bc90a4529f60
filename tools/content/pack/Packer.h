#pragma once

#include "base/Files.h"

namespace pellow::content {

/// The date on every packaged row. It lies in the past on any device, so that each feature is active from the start.
inline constexpr auto ContentDate = "2001-01-01 00:00:00";

/// Packs the sources in `contentDir` into `shareDir`: the database, and the remote configuration's list of the same
/// configuration rows. Throws std::runtime_error and leaves an earlier database as it was.
void pack(const Path& contentDir, const Path& shareDir);

}  // namespace pellow::content
