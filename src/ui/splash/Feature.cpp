#include "ui/splash/Feature.h"

#include "model/Codes.h"
#include "ui/kit/Basics.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {

void addSplashScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Splash, "Splash", [](Node& scene) { kit::logo(scene); });
}

}  // namespace pellow
