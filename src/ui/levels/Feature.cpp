#include "ui/levels/Feature.h"

#include "engine/scene/Engine.h"
#include "services/AppManager.h"
#include "ui/kit/Frames.h"
#include "ui/levels/ESLevelsUIManager.h"
#include "ui/levels/LevelsUIManager.h"
#include "ui/shell/NavigationController.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr int LevelPacksScene = 12;

void goHome() {
    MusicController::playClickEffects();
    engine().loadScene(GameScenes::Home);
}

/// A page with nothing on it yet, and the way back to Home.
kit::Page emptyPage(Node& scene, std::string title, std::string icon, std::string message) {
    const kit::Page page = kit::page(scene, std::move(title), kit::BannerHeight);
    kit::backButton(page, "onBtnBackClick", goHome);
    kit::emptyState(page.body, std::move(icon), std::move(message));
    MusicController::setupMusic();
    return page;
}

/// No service supplies challenges between friends.
void buildFriendChallenges(Node& scene) {
    AppManager::instance().currentScene(SceneTypes::FRIEND_CHALLENGE);
    emptyPage(scene, "Challenges", "group", "None of your friends has challenged you.");
}

/// The scene of the game packs of earlier versions; nothing leads to it.
class LevelPacksUIManager : public Component {
    static constexpr auto Title = "GAME PACKS";

    void onCreate() override {
        const kit::Page page = emptyPage(node(), Title, "inventory_2", "There are no game packs.");
        page.body.setName("Panel");
        navigation_.currentPanelName = "Panel";
        navigation_.currentTitleText = Title;
        navigation_.topBanner = page.header.node();
    }

    void onStart() override {
        AppManager::instance().currentScene(SceneTypes::GAME_PACKS);
        ScreensManager::instance().setBackHandler({*this, goHome});
        navigation_.overlayPanelToNavigate("Panel", Title);
    }

    NavigationController navigation_;
};

}  // namespace

void addLevelsScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Levels, "Levels", [](Node& scene) { scene.add<LevelsUIManager>(); });
    registry.addScene(GameScenes::LevelsEnhancedScroller, "LevelsEnhancedScroller",
                      [](Node& scene) { scene.add<ESLevelsUIManager>(); });
    registry.addScene(GameScenes::FriendChallenges, "FriendChallenges", buildFriendChallenges);
    registry.addScene(LevelPacksScene, "LevelPacks", [](Node& scene) { scene.add<LevelPacksUIManager>(); });
}

}  // namespace pellow
