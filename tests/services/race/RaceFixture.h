#pragma once

#include "colorrace/ColorRaceService.h"
#include "services/ServicesFixture.h"
#include "services/levels/LevelStart.h"
#include "services/race/ColorRaceBootstrap.h"

namespace pellow::test {

/// A player who has come far enough for the event.
class RaceFixture : public ServicesFixture {
protected:
    static constexpr int UnlockLevel = 25;

    /// Starts the game and waits until the event is installed and has its calendar.
    void startRace(std::vector<std::string> settings = {}, const std::string& device = "phone") {
        start(std::move(settings), device);
        globals().setColorRaceABTest(1);
        if (profile().normalGameLevelsCompleted < UnlockLevel) {
            completeLevels(UnlockLevel);
        }
        run(3s);
        ASSERT_TRUE(ColorRaceBootstrap::IsInstalled());
    }

    /// Finishes the next level of the campaign, as the board would report it.
    void solveLevel(int playMs = 9'000, bool skipUsed = false) {
        GameState& level = *globals().currentGameState;
        level.gamePlayMode = GamePlayMode::NORMAL;
        level.levelNo = race().CurrentCampaignLevel();
        loadStoredLevel(level, false);
        LevelStats stats = *globals().currentGameState;
        stats.time = playMs / 1000;
        stats.score = 1'000'000 - stats.time;
        stats.status = GameLevelStatus::COMPLETED;
        stats.colorRacePlayMs = playMs;
        app().levelCompleted(stats, {}, skipUsed);
    }

    void winLeague() {
        ASSERT_EQ(race().TryJoinRun(), JoinResult::Started);
        for (int step = race().TargetSteps(); step > 0; --step) {
            solveLevel();
        }
        ASSERT_EQ(race().Phase(), ColorRacePhase::Claimable);
    }

    /// Lets much time pass without running its frames.
    void sleep(Seconds length) {
        clock_.advance(length);
        run(1.5s);
    }

    static ColorRaceService& race() { return ColorRaceService::instance(); }
};

}  // namespace pellow::test
