/*
 * Sends a player with no completed levels straight into play. `open` stores the key that `isDue`
 * checks before it starts the level, so leaving that level unfinished does not make it due again.
 */
#include "ui/shell/FirstLevel.h"

#include "engine/scene/Engine.h"
#include "model/Codes.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/levels/LevelStart.h"

namespace pellow::FirstLevel {
namespace {

constexpr auto SkipLevelScreenKey = "SkipLevelScreen";

}  // namespace

bool isDue() {
    return globals().userProfile->normalGameLevelsCompleted == 0 && !prefs().hasKey(SkipLevelScreenKey);
}

void open(std::string previousScene) {
    prefs().setInt(SkipLevelScreenKey, Status::YES);
    startLevel({.levelNo = 0, .orNext = true, .returnTo = std::move(previousScene), .direct = true});
}

}  // namespace pellow::FirstLevel
