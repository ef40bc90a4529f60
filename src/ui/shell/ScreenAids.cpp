/*
 * Logs registration and table lines for the screen kinds in the registry, and can reset part of it
 * or turn the ads on.
 */
#include "ui/shell/ScreenAids.h"

#include "base/Log.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::ScreenAids {

void testCodeGenerate1() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    for (const ScreenRegistryRow& row : registry.rows()) {
        logInfo("registry.add<{0}>(ScreenType::{0});", screenName(row.type));
        if (row.type >= ScreenType::InfoDialog) {
            // Only the type is kept, so the flags, sample and scene go back to their defaults
            // along with the factory. The row is replaced in place, which leaves the loop over
            // rows() valid.
            registry.row(row.type) = {.type = row.type};
        }
    }
}

void testCodeGenerate2() {
    for (const ScreenRegistryRow& row : ScreenRegistry::instance().rows()) {
        logInfo("{{ScreenType::{0}, \"{0}\", Full}},", screenName(row.type));
    }
}

void setupAds() {
    ScreensManager::instance().updateAds(true);
}

}  // namespace pellow::ScreenAids
