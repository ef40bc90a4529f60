#pragma once

#include "base/Files.h"

namespace pellow::content {

/// Synthesises every effect and both pieces of music into `<name>.wav` files.
void writeSounds(const Path& folder);

}  // namespace pellow::content
