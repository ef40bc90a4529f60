/*
 * Registers the two level browsers and builds two small scenes that show an empty page with one
 * action. The small scenes share a helper that lays out the page, its back button and its message,
 * and starts the music. Each then adds its own action to the empty state that the helper hands
 * back. The registry holds functions that fill a scene's root node, so registering builds nothing
 * by itself.
 */
#include "ui/levels/Feature.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "services/levels/Navigation.h"
#include "ui/kit/Frames.h"
#include "ui/levels/ESLevelsUIManager.h"
#include "ui/levels/LevelsUIManager.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/NavigationController.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

// The index that addLevelsScreens registers "LevelPacks" under.
constexpr int LevelPacksScene = 12;

void goHome() {
    MusicController::playClickEffects();
    engine().loadScene(GameScenes::Home);
}

/// A page with nothing on it yet, and the way back to Home.
kit::Page emptyPage(Node& scene, std::string title, std::string icon, std::string message,
                    kit::EmptyState** empty = nullptr) {
    // The banner's height is passed along so that the page leaves room for it at the bottom.
    const kit::Page page = kit::page(scene, std::move(title), kit::BannerHeight);
    kit::backButton(page, "onBtnBackClick", goHome);
    kit::EmptyState& shown = kit::emptyState(page.body, std::move(icon), std::move(message));
    // The out parameter is optional; a caller that wants to add an action passes a pointer to
    // receive the empty state.
    if (empty) {
        *empty = &shown;
    }
    MusicController::setupMusic();
    return page;
}

/// The designer's grid, as Home's Design New Level leads to it.
void designNewLevel() {
    MusicController::playClickEffects();
    // The targets are set before the scene is loaded: the designer's grid selector as the
    // destination, with Home given alongside it.
    Navigation::aimAt({.sceneIndex = GameScenes::LevelDesigner, .screen = ScreenName::LDGridSelector},
                      {.sceneIndex = GameScenes::Home});
    engine().loadScene("LevelDesigner");
}

/// No service supplies challenges between friends; friends who play may one day.
void buildFriendChallenges(Node& scene) {
    AppManager::instance().currentScene(SceneTypes::FRIEND_CHALLENGE);
    // emptyPage fills this in before it returns, so the pointer can be used right after the call.
    kit::EmptyState* empty = nullptr;
    emptyPage(scene, "Challenges", "group", "None of your friends has challenged you.", &empty);
    empty->addAction("onBtnShareClick", "Invite friends", kit::Blue, NativeShareOlder::shareGameLink)
        .setIcon("person_add", 60);
}

/// The scene of the game packs of earlier versions; nothing leads to it.
class LevelPacksUIManager : public Component {
    // Shared by the page's header and the navigation controller, so that both show the same words.
    static constexpr auto Title = "GAME PACKS";

    void onCreate() override {
        kit::EmptyState* empty = nullptr;
        const kit::Page page = emptyPage(node(), Title, "inventory_2", "There are no game packs.", &empty);
        empty->addAction("onBtnDesignLevelsClick", Texts::ldBtnDesignNewLevel, kit::Green, designNewLevel)
            .setIcon("draw", 60);
        // The body takes the name that the controller is given below and that onStart navigates
        // to; the three have to stay the same.
        page.body.setName("Panel");
        navigation_.currentPanelName = "Panel";
        navigation_.currentTitleText = Title;
        // The controller is handed the header that emptyPage has just built, so this cannot move
        // above that call.
        navigation_.topBanner = page.header.node();
    }

    void onStart() override {
        AppManager::instance().currentScene(SceneTypes::GAME_PACKS);
        // The device's back action takes the same way home as the button on the page.
        ScreensManager::instance().setBackHandler({*this, goHome});
        // Relies on the panel, title and banner that onCreate stored in the controller.
        navigation_.overlayPanelToNavigate("Panel", Title);
    }

    NavigationController navigation_;
};

}  // namespace

// Each scene is registered with an index and a name. Code here loads scenes by either one, as
// goHome does by index and designNewLevel by name, so both have to stay in step with their
// callers.
void addLevelsScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Levels, "Levels", [](Node& scene) { scene.add<LevelsUIManager>(); });
    registry.addScene(GameScenes::LevelsEnhancedScroller, "LevelsEnhancedScroller",
                      [](Node& scene) { scene.add<ESLevelsUIManager>(); });
    registry.addScene(GameScenes::FriendChallenges, "FriendChallenges", buildFriendChallenges);
    registry.addScene(LevelPacksScene, "LevelPacks", [](Node& scene) { scene.add<LevelPacksUIManager>(); });
}

}  // namespace pellow
