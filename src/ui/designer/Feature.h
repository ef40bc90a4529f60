#pragma once

namespace pellow {

class ScreenRegistry;

/// The "LevelDesigner" scene and its screens.
void addDesignerScreens(ScreenRegistry& registry);

}  // namespace pellow
