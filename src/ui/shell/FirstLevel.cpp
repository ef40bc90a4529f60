#include "ui/shell/FirstLevel.h"

#include "engine/scene/Engine.h"
#include "model/Codes.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "store/DatabaseManager.h"

namespace pellow::FirstLevel {
namespace {

constexpr auto SkipLevelScreenKey = "SkipLevelScreen";

}  // namespace

bool isDue() {
    return globals().userProfile->normalGameLevelsCompleted == 0 && !prefs().hasKey(SkipLevelScreenKey);
}

void open(std::string previousScene) {
    prefs().setInt(SkipLevelScreenKey, Status::YES);
    DatabaseManager::instance().unlockAndSetLevel(true);
    globals().previousScene = std::move(previousScene);
    globals().nextScene = "Game";
    engine().loadScene(GameScenes::Game);
}

}  // namespace pellow::FirstLevel
