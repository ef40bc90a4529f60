/*
 * Starts the level picked in a browser, or leaves the browser for the scene that its play mode
 * belongs to. Both ways read the play mode from the running level's state. When leaving needs a
 * navigation target, it is set before the change of scene.
 */
#include "ui/levels/BrowserRoutes.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "services/designer/DesignedLevels.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Scenes.h"

namespace pellow {
namespace {

// Walks the linked list of the shown pack from its head to the level with this id. Answers null
// when the list is empty or holds no such level.
std::shared_ptr<DesignedLevelNode> placeInPack(const std::string& levelUUID) {
    auto node = linkShownPack();
    while (node && node->value._id != levelUUID) {
        node = node->next;
    }
    return node;
}

}  // namespace

void startBrowsedLevel(const LevelBrowser& level, const std::string& levelUUID) {
    const GameState& browsed = RunningLevel::state();
    const int mode = browsed.gamePlayMode;
    // Only this mode passes on a pack. In the others the pack id and the level's id stay empty and
    // the list node null, whatever levelUUID the caller gave.
    const bool isDesigned = mode == GamePlayMode::FRIEND_DESIGNED_LEVELS;
    startLevel({.gamePlayMode = mode,
                .levelNo = level.levelNo,
                .levelId = level.id,
                .challengeId = browsed.challengeId,
                .tourId = browsed.tourId,
                .packId = isDesigned ? globals().uiTarget.selectedPackId : "",
                .levelUUID = isDesigned ? levelUUID : "",
                .designedLevelLLNode = isDesigned ? placeInPack(levelUUID) : nullptr,
                .returnTo = "Levels",
                .direct = mode == GamePlayMode::NORMAL});
}

void leaveLevelBrowser() {
    // A mode without a case matches nothing here, so the browser simply stays open.
    switch (RunningLevel::state().gamePlayMode) {
        case GamePlayMode::NORMAL:
            Navigation::landOn("Home", "Stages");
            return hopToScene("Home");
        case GamePlayMode::FRIEND_CHALLENGE:
            return hopToScene("FriendChallenges");
        case GamePlayMode::DAILY_CHALLENGE:
            return hopToScene("DailyChallenges");
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            Navigation::aimAt(GameScenes::LevelDesigner, ScreenName::LDFriendsPacks);
            Navigation::aimAtPreviousPack(/*withFriend=*/true);
            return hopToScene("LevelDesigner");
        case GamePlayMode::TOURNAMENT:
            Navigation::aimAt(GameScenes::Tournament);
            return hopToScene("Tournament");
    }
}

}  // namespace pellow
