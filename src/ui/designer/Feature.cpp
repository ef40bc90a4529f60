/*
 * Registers the level designer's scene and its screens, each screen together with a function that
 * makes data to open it with. The functions run when they are called, not during registration, so
 * the scene manager and the player's profile are not touched before that. Screens that need a
 * level or a pack get sample content: sampleLevel draws a small one, and samplePackId saves it as
 * a pack if the player has none.
 */
#include "ui/designer/Feature.h"

#include "puzzle/Design.h"
#include "puzzle/MultiDotGroups.h"
#include "ui/designer/FriendsLists.h"
#include "ui/designer/GridSelector.h"
#include "ui/designer/LDLeaderboard.h"
#include "ui/designer/LDMenu.h"
#include "ui/designer/LDSceneManager.h"
#include "ui/designer/LevelShare.h"
#include "ui/designer/OwnLists.h"
#include "ui/designer/SaveLevel.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

/// Three lines side by side.
DesignExport sampleLevel() {
    Design design({3, 3});
    // Each pass draws one line by the same calls as a pointer would cause: press, enter, release.
    // The second pass presses cell 1 and enters cell 7, two rows further in a grid three wide;
    // cell 4 between them gets no call of its own.
    for (int column = 0; column < 3; ++column) {
        design.doMouseDown(column);
        design.doMouseEnter(column + 6);
        design.doMouseUp();
    }
    return exportDesign(design, {});
}

/// The player's newest pack, which is made if there is none.
std::string samplePackId() {
    AppManager& app = AppManager::instance();
    if (const auto packs = app.GetDesignedLevelPacksFromLocal(designer::playerId()); !packs.empty()) {
        return packs.front()._id;
    }
    // Reached only without a local pack. Saving writes the level and its new pack to the player's
    // own data, and the id comes from the result of the save.
    DesignedLevelPack pack{.title = DefaultPackTitle, .firstName = "Ada", .careerRank = "Trainee"};
    const DesignExport texts = sampleLevel();
    DesignedLevel level{.levelDetail = texts.levelDetail, .levelSolution = texts.levelSolution};
    return app.SaveDesignedLevel(level, &pack).packId;
}

}  // namespace

void addDesignerScreens(ScreenRegistry& registry) {
    constexpr int Scene = GameScenes::LevelDesigner;
    registry.addScene(Scene, "LevelDesigner", [](Node& scene) { scene.add<LDSceneManager>(); });

    // The scene manager is looked up inside the function, so it has to exist only once the data is
    // asked for.
    const auto gridSelector = [] { return LDSceneManager::instance().gridSelectorData(); };
    const auto menu = [] { return LDSceneManager::instance().menuData(ScreenName::LDMenu); };
    const auto saveLevel = [] { return SaveLevelData{sampleLevel().levelDetail, sampleLevel().levelSolution}; };
    const auto levelShare = [] { return LevelShareData{"", Picture::named("designer").resized(720, 720), "sample"}; };
    const auto myPacks = [] {
        // Called for its effect alone: it sees to it that the player has a pack to list. The id is
        // not needed here.
        samplePackId();
        return MyPacksData{};
    };
    const auto myLevels = [] { return MyLevelsData{samplePackId(), true}; };
    const auto friends = [] { return FriendsHavingPacksData{.fromLocalOnly = true}; };
    const auto friendsPacks = [] {
        samplePackId();
        // The player stands in as the creator, so the screen that normally shows another player's
        // packs finds the one ensured above.
        return FriendsPacksData{designer::playerId()};
    };
    const auto leaderboard = [] {
        return LDLeaderboardData{"", samplePackId(), DesignedLevelLeaderboardTypes::Pack_LB};
    };

    registry.add<GridSelector>(ScreenType::GridSelector, gridSelector, Scene);
    registry.add<LDMenu>(ScreenType::LDMenu, menu, Scene);
    registry.add<SaveLevel>(ScreenType::SaveLevel, saveLevel, Scene);
    registry.add<LevelShare>(ScreenType::LevelShare, levelShare, Scene);
    registry.add<MyPacks>(ScreenType::MyPacks, myPacks, Scene);
    registry.add<MyLevels>(ScreenType::MyLevels, myLevels, Scene);
    registry.add<FriendsHavingPacks>(ScreenType::FriendsHavingPacks, friends, Scene);
    registry.add<FriendsPacks>(ScreenType::FriendsPacks, friendsPacks, Scene);
    registry.add<LDLeaderboard>(ScreenType::LDLeaderboard, leaderboard, Scene);
}

}  // namespace pellow
