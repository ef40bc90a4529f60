#pragma once

namespace pellow {

class ScreenRegistry;

/// The developer's screens and scenes. It also starts the capture of the log, so that the whole run is in it.
void addDevScreens(ScreenRegistry& registry);

}  // namespace pellow
