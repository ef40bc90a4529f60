#pragma once

namespace pellow {

class ScreenRegistry;

/// Adds the screens that follow a solved level or stage.
void addCompletionScreens(ScreenRegistry& registry);

}  // namespace pellow
