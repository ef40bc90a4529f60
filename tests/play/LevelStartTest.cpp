/*
 * Dirties the state of a running level, starts another one and checks that none of the dirt is
 * carried over, then asks for a level start that is refused and checks that it leaves the game as
 * it was.
 */
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "play/PlayTest.h"
#include "services/levels/LevelStart.h"
#include "store/DatabaseManager.h"

namespace pellow::test {
namespace {

using LevelStartTest = PlayTest;

// Whatever the level before left in the game state, a level starts from a state of its own, by way of "Empty".
TEST_F(LevelStartTest, ALevelStartsFreshAndAMissingOneChangesNothing) {
    start().complete(4);
    openLevel(2);
    GameState& stale = *globals().currentGameState;
    // These values must not survive the start: tourId 7, hintUsed 3 and RVShown 2 have to read 0
    // afterwards, and challengeId has to be empty.
    stale.challengeId = "2020-01-01";
    stale.tourId = 7;
    stale.levelType = LevelType::Maze;
    stale.hintUsed = 3;
    stale.RVShown = 2;

    ASSERT_TRUE(startLevel({.levelNo = 5, .returnTo = "Levels"}));
    // Fetched again after the start, because `stale` refers to the state that was current before
    // it.
    const GameState& state = *globals().currentGameState;
    EXPECT_EQ(state.levelNo, 5);
    EXPECT_EQ(state.levelDetail, DatabaseManager::instance().GetLevelByNo(5)->levelDetail);
    EXPECT_EQ(state.levelId, DatabaseManager::instance().GetLevelByNo(5)->id);
    EXPECT_EQ(std::tuple(state.challengeId, state.tourId, state.levelType, state.hintUsed, state.RVShown),
              std::tuple(std::string(), 0, 0, 0, 0));
    EXPECT_EQ(globals().previousScene, "Levels");
    game().until([] { return engine().sceneName() == "Empty"; }, "the hop");
    game().untilScene("Game");
    game().untilBoardReady();
    EXPECT_EQ(DatabaseManager::instance().GetLevelByNo(5)->isLocked, Status::NO);

    const auto before = globals().currentGameState;
    EXPECT_FALSE(startLevel({.gamePlayMode = GamePlayMode::DAILY_CHALLENGE, .levelNo = 1, .challengeId = "none"}));
    EXPECT_EQ(globals().currentGameState, before);
    EXPECT_FALSE(engine().sceneChangePending());
}

}  // namespace
}  // namespace pellow::test
