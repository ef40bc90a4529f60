#pragma once

namespace pellow {

class ScreenRegistry;

/// The "Empty" scene, the loader and the standard dialogs.
void addShellScreens(ScreenRegistry& registry);

}  // namespace pellow
