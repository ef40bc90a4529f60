#pragma once

namespace pellow {

class ScreenRegistry;

/// The Game scene and the dialogs that open over a level.
void addGameScreens(ScreenRegistry& registry);

}  // namespace pellow
