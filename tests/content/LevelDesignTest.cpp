/*
 * Checks the level tools: the prover that decides whether a board has one solution, the rules for
 * a valid level, the list format and the campaign generator. The prover is compared with an
 * independent brute-force search on small woven boards, so a mistake in its shortcuts would show
 * as a disagreement. Levels are written as a start tile followed by steps, with tiles numbered row
 * by row from 0 and U adding the width.
 */
#include <gmock/gmock.h>

#include "content/levels/Campaign.h"
#include "content/levels/Prover.h"
#include "content/levels/Weaver.h"

namespace pellow::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts the ways to win by drawing every possible line, sharing nothing with the prover.
class ExhaustiveSearch {
public:
    explicit ExhaustiveSearch(const Blueprint& level)
        : level_(level), bridges_(level.bridgeTiles()), used_(level.tileCount()) {
        for (const Route& route : level.routes) {
            // Dots are taken in full from the start, so no other line can pass through them and
            // they count as covered.
            used_[route.front()] = used_[route.back()] = Whole;
        }
    }

    int countWins(std::size_t line = 0) {
        if (line == level_.routes.size()) {
            // A win needs every tile used. A bridge crossed in just one direction is not 0 and
            // therefore counts as covered.
            return std::ranges::count(used_, 0) == 0;
        }
        Route path{level_.routes[line].front()};
        return extend(line, path);
    }

private:
    // The values are bits: Whole is Across and Along together. A bridge can thus carry one line in
    // each direction, while an ordinary tile is full after one.
    enum Use { Across = 1, Along = 2, Whole = 3 };

    bool isBridge(int tile) const { return std::ranges::binary_search(bridges_, tile); }

    // Tries each neighbour of the path's last tile in depth-first order and adds up the wins below
    // it. The path and used_ are back in their former state when it returns.
    int extend(std::size_t line, Route& path) {
        const int at = path.back();
        int wins = 0;
        for (const int step : {1, -1, level_.width, -level_.width}) {
            const int next = at + step;
            // The adjacency check stops steps that wrap to another row. On a bridge the step must
            // repeat the previous one, and reading path[size - 2] relies on no line starting on a
            // bridge.
            if (!level_.contains(next) || !level_.isAdjacent(at, next) || std::ranges::count(path, next) > 0 ||
                (isBridge(at) && at - path[path.size() - 2] != step)) {
                continue;
            }
            const int use = !isBridge(next) ? Whole : (std::abs(step) == 1 ? Across : Along);
            // The end dot is tested before its use, because it is already marked Whole and would
            // otherwise be refused.
            if (next == level_.routes[line].back()) {
                wins += countWins(line + 1);
            } else if ((used_[next] & use) == 0) {
                used_[next] ^= use;
                path.push_back(next);
                wins += extend(line, path);
                path.pop_back();
                // Only bits known to be clear were set, so the same XOR removes exactly those
                // again.
                used_[next] ^= use;
            }
        }
        return wins;
    }

    Blueprint level_;
    std::vector<int> bridges_;
    std::vector<int> used_;
};

TEST(Prover, AgreesWithAnExhaustiveSearch) {
    const Grid grid{5, 6};
    const Graph layouts[] = {
        {grid, {}, {}}, {grid, {12}, {}}, {grid, {11, 18}, {}}, {grid, {}, {12, 12, 12}}, {grid, {6}, {18, 18}}};
    // The fixed seed makes the boards, and so the counts checked below, the same on every run.
    Random random(7);
    std::map<bool, int> boards;
    for (const Graph& layout : layouts) {
        for (int i = 0; i < 16; ++i) {
            Weaver weaver(layout, {.lineCount = 3 + i % 2}, random);
            weaver.weave();
            if (const std::optional<Blueprint> level = weaver.blueprint()) {
                const bool unique = ExhaustiveSearch(*level).countWins() == 1;
                EXPECT_EQ(prove(*level).verdict, unique ? Proof::Verdict::Unique : Proof::Verdict::Ambiguous)
                    << level->toText();
                ++boards[unique];
            }
        }
    }
    // Agreement would prove little if nearly all boards had the same verdict, so at least five of
    // each kind are required.
    EXPECT_GE(boards[true], 5);
    EXPECT_GE(boards[false], 5);
}

TEST(Prover, DoesNotCountAClosedLoopAsAnAnswer) {
    // Joining the dots directly leaves six cells that only a loop could fill.
    EXPECT_EQ(prove(Blueprint::parse("2x4 0UUURDDD")).verdict, Proof::Verdict::Unique);
}

TEST(Blueprint, NamesTheRuleThatALevelBreaks) {
    // In the last case the first line visits 0, 4, 5, 6, 10, 14, 15. It crosses tile 5 sideways
    // and tile 10 upwards, which is the mix of directions that the rule forbids.
    const std::pair<const char*, const char*> cases[] = {
        {"3x2 0RR 3RR", ""},
        {"3x2 0RR", "a cell is not covered"},
        {"2x2 0R 2R", "a line is too short"},
        {"2x2 0RULD", "a line visits a cell twice"},
        {"3x2 0RR 3RD 5DL", "a line runs through a dot"},
        {"3x2 0RR 2ULL", "a line starts on a multi-line dot"},
        {"3x3 0URDR 6RDRU", "lines do not cross straight over a bridge"},
        {"4x4 0URRUUR 1UUUL 8RRRDDL", "a line uses bridges in both directions"},
    };
    for (const auto& [text, flaw] : cases) {
        EXPECT_EQ(Blueprint::parse(text).flaw(), flaw) << text;
    }
}

TEST(LevelList, RefusesDamagedText) {
    for (const char* text :
         {"2 5 3x2 0RR 3RR", "1 5 3x2 0RRR", "1 5 3x2 6D", "1 5 3x2 0RX", "1 5 3x2 0", "1 5 0x2", "1"}) {
        EXPECT_THROW(parseLevelList(text), std::runtime_error) << text;
    }
}

TEST(Campaign, FindsALevelRepeatedTurnedOrMirrored) {
    const std::vector<ListedLevel> levels = parseLevelList(
        "1 5 4x2 0URR 1RRU\n"
        "2 5 2x4 6DDD 7DDD\n"
        "3 5 2x4 2UUR 5DDL\n"
        "4 5 4x2 5RRD 4DRR\n");
    EXPECT_THAT(findFlaws(levels), ElementsAre("Level 3 repeats level 1", "Level 4 repeats level 1"));
}

TEST(Campaign, IsSoundAndTheSameOnAnyNumberOfThreads) {
    const std::vector<ListedLevel> levels = generateCampaign(30, 5, {.threads = 1});
    // Comparing the texts proves that the thread count affects neither the levels nor their order.
    EXPECT_EQ(levelListText(generateCampaign(30, 5, {.threads = 3})), levelListText(levels));
    EXPECT_EQ(parseLevelList(levelListText(levels)), levels);
    ASSERT_THAT(findFlaws(levels), IsEmpty());
    EXPECT_THAT(findAmbiguities(levels, {}), IsEmpty());
}

}  // namespace
}  // namespace pellow::content
