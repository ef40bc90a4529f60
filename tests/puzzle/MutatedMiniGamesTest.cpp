/*
 * Plays randomly damaged copies of packaged mazes and number levels and checks that each is either
 * refused or playable. playMutated supplies the texts and one random source shared by mutation and
 * play; the callbacks parse, play and assert.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "puzzle/MazeTrail.h"
#include "puzzle/NumberGame.h"
#include "support/Mutator.h"
#include "support/Soak.h"

namespace pellow::test {
namespace {

/// Gives `play` mutated copies of the smallest packaged levels. It may refuse them, but not all.
void playMutated(const std::string& list, const std::function<void(const std::string&, Random&)>& play) {
    const Json levels = parseJson(readFile(packageDir() / "config/minigames" / list).value());
    Mutator mutator(1);
    int played = 0;
    for (int round = 0; round < soak(2000); ++round) {
        const std::string text = mutator.text(jsonText(levels.at(round % 4)));
        SCOPED_TRACE(text);
        try {
            // Only LevelFormatError counts as a refusal; another exception fails the test. A fatal
            // assertion inside play leaves just the callback, so the rounds go on.
            play(text, mutator.random());
            ++played;
        } catch (const LevelFormatError&) {
        }
    }
    EXPECT_GT(played, 20);
}

TEST(MutatedMazes, AreRefusedOrKeepThePlayerInside) {
    playMutated("mazes.json", [](const std::string& text, Random& random) {
        LevelData maze = parseMaze(text);
        MazeTrail trail(maze);
        for (int move = 0; move < 30; ++move) {
            trail.swipe(MovingSwipes[random.range(0, 4)]);
            if (random.chance(0.2)) {
                trail.undo();
            } else if (const auto hint = random.chance(0.2) ? trail.beginHint() : std::vector<int>(); !hint.empty()) {
                trail.follow(hint);
            }
            // The answer is dropped: the call has to get through in each state the trail reaches.
            trail.directionToShow();
            ASSERT_EQ(trail.linePath().back(), maze.curCell);
            ASSERT_TRUE(maze.curCell >= 0 && maze.curCell < maze.rows * maze.cols);
        }
    });
}

TEST(MutatedNumberLevels, AreRefusedOrCanBeFinished) {
    playMutated("numbers.json", [](const std::string& text, Random&) {
        NumberGame game(parseNumberLevel(text));
        // One sweep taps each tile once, so it turns at least the next number while one is left.
        // For tiles 2, 1 over 3, 4 three of the four sweeps are enough.
        for (int sweep = 0; sweep < game.level().lastValue(); ++sweep) {
            for (int tile = 0; tile < game.level().grid().tileCount(); ++tile) {
                game.onTileClick(tile);
            }
        }
        EXPECT_TRUE(game.isGameCompleted());
    });
}

}  // namespace
}  // namespace pellow::test
