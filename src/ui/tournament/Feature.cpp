/*
 * Registers the tournament's three scenes and its menu screen. `TournamentScene` sets up the
 * background, the drag threshold and the music, and then pushes the menu, which is all there is to
 * use in it. Closing the menu would leave an empty scene, so its data carries an `onPop` that
 * loads Home.
 */
#include "ui/tournament/Feature.h"

#include "engine/scene/Engine.h"
#include "model/UIGlobals.h"
#include "services/AppManager.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"
#include "ui/tournament/GameCore.h"
#include "ui/tournament/MG1UIManager.h"
#include "ui/tournament/TournamentMenu.h"

namespace pellow {
namespace {

TourMenuData menuThatLeadsHome() {
    return {.onPop = {ScreensManager::instance(), [] { engine().loadScene(GameScenes::Home); }}};
}

/// Holds nothing but the menu.
class TournamentScene : public Component {
    void onStart() override {
        kit::background(node());
        engine().setBackground(uiGlobals().gameTheme.gameBackgroundColor);
        AppManager::instance().currentScene(SceneTypes::TOURNAMENT);
        scaleDragThreshold();
        MusicController::setupMusic();
        pushScreen(ScreenType::TournamentMenu, menuThatLeadsHome());
    }
};

}  // namespace

void addTournamentScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Tournament, "Tournament", [](Node& scene) { scene.add<TournamentScene>(); });
    registry.addScene(GameScenes::MiniGame, "MiniGame", [](Node& scene) { scene.add<MG1UIManager>(); });
    registry.addScene(GameScenes::MazeGame, "MazeGame", [](Node& scene) { scene.add<GameCore>(); });
    // Takes the function and not its result, so the registry can make the same data that the scene
    // pushes.
    registry.add<TournamentMenu>(ScreenType::TournamentMenu, menuThatLeadsHome, GameScenes::Tournament);
}

}  // namespace pellow
