#include "ui/completion/Feature.h"

#include "model/Globals.h"
#include "ui/completion/DailyChallengeLevelCompletion.h"
#include "ui/completion/NormalLevelCompletionScreen.h"
#include "ui/completion/StageCompletion.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

LevelCompletionData sampleResult(int gamePlayMode, int levelNo) {
    constexpr int Time = 75;
    return {.levelstats = {.levelId = levelNo,
                           .levelNo = levelNo,
                           .score = Constants::SuperScore - Time,
                           .time = Time,
                           .gamePlayMode = gamePlayMode},
            .stars = 3};
}

}  // namespace

void addCompletionScreens(ScreenRegistry& registry) {
    registry.add<NormalLevelCompletionScreen>(
        ScreenType::NormalLevelCompletionScreen, [] { return sampleResult(GamePlayMode::NORMAL, 124); },
        GameScenes::Game);
    registry.add<DailyChallengeLevelCompletion>(
        ScreenType::DailyChallengeLevelCompletion, [] { return sampleResult(GamePlayMode::DAILY_CHALLENGE, 2); },
        GameScenes::Game);
    registry.add<StageCompletion>(
        ScreenType::StageCompletion,
        [] { return StageCompletionData{.levelstats = sampleResult(GamePlayMode::NORMAL, 30).levelstats}; },
        GameScenes::Game);
}

}  // namespace pellow
