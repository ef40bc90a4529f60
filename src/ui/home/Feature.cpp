/*
 * Registers the Home scene with a builder that picks one of two managers; the setting is read when
 * the builder runs, not at registration.
 */
#include "ui/home/Feature.h"

#include "model/Codes.h"
#include "platform/Settings.h"
#include "ui/home/HomeUIManager.h"
#include "ui/home/NewHomeUIManager.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {

void addHomeScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Home, "Home", [](Node& scene) {
        if (settingFlag("ui.bannerHome")) {
            scene.add<NewHomeUIManager>();
        } else {
            scene.add<HomeUIManager>();
        }
    });
}

}  // namespace pellow
