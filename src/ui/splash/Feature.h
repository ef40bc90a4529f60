#pragma once

namespace pellow {

class ScreenRegistry;

/// The "Splash" scene.
void addSplashScreens(ScreenRegistry& registry);

}  // namespace pellow
