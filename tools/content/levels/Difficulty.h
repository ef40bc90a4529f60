#pragma once

#include "content/levels/Blueprint.h"

namespace pellow::content {

/// How hard a level is for a person, from about 5 for a first lesson to about 200. It adds up how often plain
/// reasoning runs dry, how far the lines stray from the direct way between their dots, and how much there is to draw.
int measureDifficulty(const Blueprint& level);

}  // namespace pellow::content
