/*
 * Registers the completion screens, each with a way to make it and a function that builds sample
 * data for it. The samples are made up apart from the next level, which comes from the level being
 * run. Two of the screen types can be swapped for an older screen by a setting.
 */
#include "ui/completion/Feature.h"

#include "model/Globals.h"
#include "platform/Settings.h"
#include "services/levels/RunningLevel.h"
#include "ui/completion/AdLevelCompletionScreen.h"
#include "ui/completion/DCstageCompletionScreen.h"
#include "ui/completion/DailyChallengeLevelCompletion.h"
#include "ui/completion/LevelCompletion.h"
#include "ui/completion/NormalLevelCompletionScreen.h"
#include "ui/completion/StageCompletion.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

/// A sample leads on to the level being run, as if that came next, and is the last of its set without one.
std::optional<LevelChoice> sampleNext() {
    // An empty levelDetail means that no level is being run, so the sample has no next one.
    const GameState& state = RunningLevel::state();
    return state.levelDetail.empty() ? std::nullopt : std::optional(choiceOf(state));
}

// The level number doubles as the id. The score is SuperScore less the time, so a faster solution
// scores higher.
LevelCompletionData sampleResult(int gamePlayMode, int levelNo) {
    constexpr int Time = 75;
    return {.levelstats = {.levelId = levelNo,
                           .levelNo = levelNo,
                           .score = Constants::SuperScore - Time,
                           .time = Time,
                           .gamePlayMode = gamePlayMode},
            .stars = 3,
            .next = sampleNext()};
}

LevelCompletionData sampleChallenge() {
    LevelCompletionData data = sampleResult(GamePlayMode::DAILY_CHALLENGE, Constants::LevelsPerChallenge);
    // Listed from the lowest score to the highest. FriendsBoard numbers rows in the order it is
    // given and prints these scores as times, so the order matters.
    data.topScorer = {{.userId = "sample-1", .firstName = "Ann Marie", .avatar = "1", .score = 131},
                      {.userId = "sample-2", .firstName = "Tomasz", .avatar = "4", .score = 164},
                      {.userId = "sample-3", .firstName = "Yuki", .avatar = "7", .score = 240}};
    return data;
}

/// A setting brings back the older screen in place of T.
template <class T>
std::unique_ptr<IScreen> makeLevelEnd() {
    // Read each time a screen is made, not at registration, so a changed setting counts from the
    // next screen on.
    if (settingFlag("ui.olderLevelCompletion")) {
        return std::make_unique<LevelCompletion>();
    }
    return std::make_unique<T>();
}

}  // namespace

void addCompletionScreens(ScreenRegistry& registry) {
    const auto campaignLevel = [] { return sampleResult(GamePlayMode::NORMAL, 124); };
    const auto challengeLevel = [] { return sampleResult(GamePlayMode::DAILY_CHALLENGE, 2); };
    const auto stage = [] {
        return StageCompletionData{.levelstats = {.levelNo = Constants::LevelsPerStage}, .next = sampleNext()};
    };

    // This type and the next go through makeLevelEnd. The three added by their class ignore the
    // setting.
    registry.add(ScreenType::NormalLevelCompletionScreen, makeLevelEnd<NormalLevelCompletionScreen>, campaignLevel,
                 GameScenes::Game);
    registry.add(ScreenType::DailyChallengeLevelCompletion, makeLevelEnd<DailyChallengeLevelCompletion>, challengeLevel,
                 GameScenes::Game);
    registry.add<StageCompletion>(ScreenType::StageCompletion, stage, GameScenes::Game);
    registry.add<DCstageCompletionScreen>(ScreenType::DCstageCompletionScreen, sampleChallenge, GameScenes::Game);
    // Uses the challenge sample because it carries top scorers, which the campaign sample lacks.
    registry.add<AdLevelCompletionScreen>(ScreenType::AdNormalLevelCompletionScreen, sampleChallenge, GameScenes::Game);
}

}  // namespace pellow
