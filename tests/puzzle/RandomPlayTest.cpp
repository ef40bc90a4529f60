/*
 * Plays random strokes on random boards and judges the board after each lift by the rules of the
 * game. One seed drives both the level and the finger, so a failure can be replayed from the seed
 * in its message. A fresh Referee reads the board's lines, works out which are joined, loose or
 * overlapping, and compares that with completedLines() and isSolved().
 */
#include <gmock/gmock.h>

#include <set>

#include "base/Random.h"
#include "support/Boards.h"

namespace pellow {
namespace {

/// Up to four pairs, some merged into multi-line dots, among bridges that may touch each other and the edge.
Level randomLevel(Random& random) {
    const int width = random.range(2, 7);
    const int height = random.range(2, 6);
    // The upper bound of range is exclusive. Each pair needs two cells, so a 2 by 2 board gets one
    // or two pairs.
    const int pairs = random.range(1, std::min(4, width * height / 2) + 1);
    std::vector<char> marks;
    for (int pair = 0; pair < pairs; ++pair) {
        marks.insert(marks.end(), {static_cast<char>('a' + pair), static_cast<char>('A' + pair)});
    }
    while (std::ssize(marks) < width * height) {
        marks.push_back(random.chance(0.2) ? '+' : '.');
    }
    random.shuffle(marks);
    std::vector<std::string> rows;
    for (int row = 0; row < height; ++row) {
        rows.emplace_back(&marks[row * width], width);
    }
    Level level = levelOf(rows);
    for (int pair = 2; pair <= std::min(pairs, 3) && random.chance(0.6); ++pair) {
        mergeDots(level, 1, pair);
    }
    if (pairs >= 3 && random.chance(0.4)) {
        // The second id stays below 35 + pairs, so a dot is not merged with itself: with three
        // pairs, 38 goes with 36 or 37.
        mergeDots(level, 35 + pairs, 35 + random.range(1, pairs));
    }
    validate(level);
    return level;
}

/// Checks a board between strokes by the rules of the game alone, trusting none of the board's own answers.
class Referee {
public:
    // The counters and cell sets start empty and only grow, so each check needs its own Referee. A
    // second check would take the first one's cells for overlaps.
    explicit Referee(const Board& board) : board_(board), level_(board.level()) {}

    void check() {
        for (const BoardLine& line : board_.lines()) {
            EXPECT_FALSE(line.isIntersected());
            const bool isJoined = !line.points.empty() && checkPath(line);
            EXPECT_EQ(std::ranges::count(board_.completedLines(), &line), isJoined ? 1 : 0);
            joined_ += isJoined;
            loose_ += !line.points.empty() && !isJoined;
        }
        EXPECT_EQ(board_.isSolved(),
                  joined_ >= level_.noOfLines && loose_ == 0 && std::ssize(covered_) == level_.tileCount());
    }

private:
    /// True when it ends on a dot.
    bool checkPath(const Line& line) {
        const auto& points = line.points;
        const Dot* start = level_.getDotById(line.id);
        EXPECT_GE(points.size(), 2u);
        EXPECT_EQ(level_.getDotAtTile(points.front()), start);
        EXPECT_EQ(std::set(points.begin(), points.end()).size(), points.size());
        covered_.insert(points.begin(), points.end());
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_TRUE(level_.isAdjacent(points[i - 1], points[i]));
            const bool isLast = i + 1 == points.size();
            const int step = points[i] - points[i - 1];
            const Dot* dot = level_.getDotAtTile(points[i]);
            const bool isBridge = level_.getBridgeAtTile(points[i]);
            EXPECT_TRUE(isLast || !dot);
            // A bridge is left by the same step that entered it, so a line cannot turn on it,
            // though it may stop there.
            EXPECT_TRUE(isLast || !isBridge || points[i + 1] - points[i] == step);
            if (!dot || !dot->isMultiLine()) {
                // A bridge cell is keyed by its axis, 1 or the board's width, and another cell by
                // 0. With width 5, two lines may hold (7, 1) and (7, 5), but a second (7, 5)
                // fails. Multi-line dots are left out, as lines share them.
                EXPECT_TRUE(lanes_.emplace(points[i], isBridge ? std::abs(step) : 0).second) << "two lines overlap";
            }
        }
        EXPECT_TRUE(start->isMultiLine() || lanes_.emplace(points.front(), 0).second) << "a plain dot has two lines";
        const Dot* end = level_.getDotAtTile(points.back());
        // A joined line between a plain and a multi-line dot has to be stored from the plain end.
        EXPECT_TRUE(!end || (start->hasPartner(end->id) && (end->isMultiLine() || !start->isMultiLine())));
        return end;
    }

    const Board& board_;
    const Level& level_;
    std::set<int> covered_;
    /// Each cell in use, with the axis on which a bridge is passed.
    std::set<std::pair<int, int>> lanes_;
    int joined_ = 0;
    int loose_ = 0;
};

TEST(RandomPlay, KeepsTheRulesAndWinsOnlySolvedBoards) {
    int wins = 0;
    for (int seed = 0; seed < 600; ++seed) {
        Random random(seed);
        Board board(randomLevel(random));
        const Level& level = board.level();
        Finger finger(board);
        for (int stroke = 0; stroke < 80; ++stroke) {
            finger.pace = random.chance(0.5) ? 30ms : 200ms;
            int cell = random.range(0, level.tileCount());
            finger.press({cell});
            for (int steps = random.range(0, 10); steps > 0; --steps) {
                // At the end of a row, a step of 1 lands in the next row and becomes a jump: with
                // width 4, cell 3 goes to 4.
                const int neighbour = cell + (random.chance(0.5) ? 1 : level.width) * (random.chance(0.5) ? 1 : -1);
                cell = random.chance(0.7) && level.contains(neighbour) ? neighbour : random.range(0, level.tileCount());
                random.chance(0.03) ? finger.press({cell}) : finger.drag({cell});
            }
            finger.lift();
            Referee(board).check();
            // The Referee's checks are not fatal, so the run is stopped here, at the first bad
            // stroke.
            ASSERT_FALSE(HasFailure()) << "seed " << seed << ", stroke " << stroke;
            // Counts strokes that end on a solved board, so one board can add several.
            wins += board.isSolved();
        }
    }
    EXPECT_GT(wins, 100);
}

}  // namespace
}  // namespace pellow
