#pragma once

#include <span>
#include <string>

#include "content/levels/LevelList.h"

namespace pellow::content {

/// An SVG picture of the levels with their solutions, a wave to a row.
std::string contactSheet(std::span<const ListedLevel> levels);

}  // namespace pellow::content
