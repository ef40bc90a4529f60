/*
 * Ties the developer's screens to their ScreenType values in the registry, after creating the log
 * manager so that it is in place before any of them.
 */
#include "ui/dev/Feature.h"

#include "model/UIGlobals.h"
#include "ui/dev/AuthoringScenes.h"
#include "ui/dev/ColorRaceDevControlsScreen.h"
#include "ui/dev/ConsoleLogManager.h"
#include "ui/dev/ConsoleLogsScreen.h"
#include "ui/dev/DevDBScreen.h"
#include "ui/dev/DevMenu.h"
#include "ui/dev/GoogleSignInTest.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {

void addDevScreens(ScreenRegistry& registry) {
    ConsoleLogManager::Instance();

    registry.add<DevMenu>(ScreenType::DevMenu);
    registry.add<DevDBScreen>(ScreenType::DevDBScreen);
    registry.add<GoogleSignInTest>(ScreenType::GoogleSignInTest);
    registry.add<ConsoleLogsScreen>(ScreenType::DevConsoleLog, [] { return std::any(); });
    registry.add<ColorRaceDevControlsScreen>(ScreenType::ColorRaceDevControls, [] {
        // The flag is set as a side effect of making the record, so it is on before the screen can
        // receive that record.
        uiGlobals().isDevSet = true;
        return ColorRaceDevControlsData{};
    });
    addAuthoringScenes(registry);
}

}  // namespace pellow
