#pragma once

#include <string>
#include <vector>

#include "base/Files.h"

namespace pellow::test {

struct ZipEntry {
    std::string name;
    std::string content;
    bool isLink = false;
};

/// Writes an archive with exactly these entries, however unsafe their names.
void writeZip(const Path& file, const std::vector<ZipEntry>& entries);

}  // namespace pellow::test
