#pragma once

#include "base/Files.h"

namespace pellow {

struct IslandSources {
    /// The islands' order, names and colours, and the archive's name and version.
    Path catalogue;
    /// The folder of their SVG files.
    Path drawings;
};

/// Makes the islands' archive in `package`/filestore and their two configurations in `package`/config/remote. Files
/// on their way into the archive are left in `work`. Throws std::runtime_error.
void packageIslands(const IslandSources& sources, const Path& work, const Path& package);

}  // namespace pellow
