/*
 * Registers the daily challenge scene with its two screens and runs the scene's start. On start
 * the scene pushes the week's list and only then asks Navigation for a landing, because the
 * landing is handed on to the list screen, which has to be up by then. The scene itself never
 * opens a leaderboard: it passes the day to the list, which does the rest.
 */
#include "ui/daily/Feature.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "services/levels/Navigation.h"
#include "ui/daily/DailyChallengeLBScreen.h"
#include "ui/daily/DailyChallengeScreen.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

/// Opens the week's list and, when a push message has led here, a leaderboard over it.
class DailyChallengesScene : public Component {
    void onCreate() override { kit::background(node()); }

    void onStart() override {
        scaleDragThreshold();
        MusicController::setupMusic();
        pushScreen(ScreenType::DailyChallengeScreen, DailyChallengeData{});
        land();
    }

    static void land() {
        const auto landing = Navigation::takeLanding(engine().sceneName());
        if (!landing) {
            return;
        }
        const std::string& panel = landing->panel;
        const std::string& challengeId = landing->parameter;
        auto* week =
            dynamic_cast<DailyChallengeScreen*>(ScreensManager::instance().screen(ScreenType::DailyChallengeScreen));
        // The three panel names are treated alike, so the landing's parameter alone picks the day.
        // With another panel name, or when the list screen is not found, the player stays on the
        // week's list.
        if (week && (panel == "Daily_LB" || panel == "Weekly_LB" || panel == "LastWeek_LB")) {
            week->landOnLeaderboard(challengeId);
        }
    }
};

}  // namespace

void addDailyScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::DailyChallenges, "DailyChallenges",
                      [](Node& scene) { scene.add<DailyChallengesScene>(); });
    registry.add<DailyChallengeScreen>(ScreenType::DailyChallengeScreen, GameScenes::DailyChallenges);
    registry.add<DailyChallengeLBScreen>(
        ScreenType::DailyChallengeLBScreen,
        [] {
            return DailyChallengeLBData{.leaderBoardType = DailyLeaderBoardTypes::DAILY, .dailyChlngSkillLevel = -100};
        },
        GameScenes::DailyChallenges);
}

}  // namespace pellow
