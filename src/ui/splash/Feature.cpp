/*
 * Registers the splash as a scene whose node gets a single `SplashScript`, which adds the view
 * itself.
 */
#include "ui/splash/Feature.h"

#include "model/Codes.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/splash/SplashScript.h"

namespace pellow {

void addSplashScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Splash, "Splash", [](Node& scene) { scene.add<SplashScript>(); });
}

}  // namespace pellow
