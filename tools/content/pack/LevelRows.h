#pragma once

#include <string>

#include "content/levels/LevelList.h"
#include "model/records/Levels.h"
#include "puzzle/Level.h"

namespace pellow::content {

/// The level as the game holds it, numbered as the designer numbers: line k joins the dots k and k + 35, and a
/// multi-line dot keeps the id of its first line.
Level toLevel(const Blueprint& blueprint);

/// The row of a level that nobody has played yet.
GameLevel levelRow(const ListedLevel& level);

}  // namespace pellow::content
