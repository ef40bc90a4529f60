/*
 * Registers one screen type through two factories that read the same flag when they are called, so
 * that SettingScreen is paired with SettingsData_old and Settings with SettingsData as long as the
 * flag holds still.
 */
#include "ui/settings/Feature.h"

#include "platform/Settings.h"
#include "ui/settings/SettingScreen.h"
#include "ui/settings/Settings.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

bool useOlderScreen() {
    return settingFlag("ui.olderSettings");
}

std::unique_ptr<IScreen> makeScreen() {
    if (useOlderScreen()) {
        return std::make_unique<SettingScreen>();
    }
    return std::make_unique<Settings>();
}

}  // namespace

void addSettingsScreens(ScreenRegistry& registry) {
    registry.add(ScreenType::SettingScreen, makeScreen,
                 [] { return useOlderScreen() ? std::any(SettingsData_old{}) : std::any(SettingsData{}); });
}

}  // namespace pellow
