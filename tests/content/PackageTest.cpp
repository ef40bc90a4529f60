/*
 * Checks the shipped content package against the game's own parsers. The fixture opens the
 * package's database read-only, and level rows go through readBack, which turns the stored
 * solution back into a blueprint and compares the dots and bridges that follow from it. On top of
 * that come checks of whole tables, of single features whose tags hold JSON, and of the maze,
 * number and sound files beside the database. The tests loop over whole tables or files with
 * non-fatal expectations, so one run can report several bad entries, and each failure message
 * names its level, query or file where one is given.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "content/Sources.h"
#include "content/levels/Campaign.h"
#include "content/pack/LevelRows.h"
#include "model/Codes.h"
#include "model/Constants.h"
#include "model/DataTypeExtension.h"
#include "model/UIGlobals.h"
#include "model/records/Rewards.h"
#include "puzzle/LevelSolution.h"
#include "puzzle/MazeTrail.h"
#include "puzzle/NumberGame.h"
#include "store/Connection.h"
#include "support/Boards.h"

namespace pellow::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Reads a row as the game does, and checks that its dots and bridges are the ones that its solution implies.
ListedLevel readBack(const GameLevel& row) {
    // The solution can only be read against its level, so the detail is parsed first. The routes
    // come from the solution and toLevel derives the dots from them, which makes the comparison
    // below a check of two columns against each other. It does not stop the test, so a mismatched
    // row is still returned.
    const Level level = parseLevel(row.levelDetail);
    Blueprint blueprint{{level.width, level.height}};
    for (const SolutionLine& line : parseSolution(row.levelSolution, level).solution) {
        blueprint.routes.push_back(line.points);
    }
    EXPECT_EQ(toLevel(blueprint), level) << "level " << row.levelNo;
    return {.levelNo = row.levelNo, .blueprint = blueprint, .message = row.levelMsg};
}

class Package : public testing::Test {
protected:
    std::vector<ListedLevel> levels(const std::string& condition) {
        std::vector<ListedLevel> found;
        // The condition is pasted into the SQL text and must be a complete expression. Ordering by
        // id gives callers a fixed order.
        for (const GameLevel& row :
             db.query<GameLevel>("SELECT * FROM GameLevel WHERE " + condition + " ORDER BY id")) {
            found.push_back(readBack(row));
        }
        return found;
    }

    // The type is bound as a parameter, and value() requires that a row of that type exists.
    FeaturesConfig feature(int type) {
        return db.first<FeaturesConfig>("SELECT * FROM FeaturesConfig WHERE type = ?", {type}).value();
    }

    static Json miniGames(const char* file) { return parseJson(readSource(packageDir() / "config/minigames" / file)); }

    Connection db{packageDir() / Constants::DatabaseName, Connection::Access::ReadOnly};
};

TEST(LevelRow, NumbersDotsAndColoursAsTheDesignerDoes) {
    // Lines 0 and 2 end on one dot, and lines 0 and 1 cross in the middle.
    const Blueprint blueprint = Blueprint::parse("4x3 4RRR 0RUUL 10RD");
    const Level expected{{4, 3},
                         3,
                         {{0, {0, 1}, "01", 1, {35}},
                          {35, {3, 1}, "0103", 2, {0, 2}},
                          {1, {0, 0}, "02", 1, {36}},
                          {36, {0, 2}, "02", 1, {1}},
                          {2, {2, 2}, "03", 1, {35}}},
                         {{0, {1, 1}}}};
    // Both columns are compared as text, so the form of the stored JSON counts as well as its
    // values.
    const GameLevel row = levelRow({.levelNo = 1, .blueprint = blueprint});
    EXPECT_EQ(row.levelDetail, levelText(expected, -1));
    EXPECT_EQ(row.levelSolution,
              solutionText({{{0, 0, {4, 5, 6, 7}}, {1, 0, {0, 1, 5, 9, 8}}, {2, 0, {10, 11, 7}}}}, -1));
}

TEST_F(Package, EveryLevelIsValidAndDistinct) {
    // A row whose id differs from its level number drops out of this query, and the count on the
    // next line then falls short.
    const std::vector<ListedLevel> all = levels("id = levelNo");
    ASSERT_EQ(all.size(), Constants::MaxNormalGameLevelNo);
    EXPECT_THAT(findFlaws(all), IsEmpty());

    // Takes a pointer to a Blueprint method and answers the fraction of levels for which that
    // method's list is not empty. The cast comes before the division, as whole numbers would give
    // 0 for each share below 1.
    const auto share = [&](auto tiles) {
        const auto has = [&](const ListedLevel& level) { return !(level.blueprint.*tiles)().empty(); };
        return static_cast<double>(std::ranges::count_if(all, has)) / Constants::MaxNormalGameLevelNo;
    };
    EXPECT_GE(share(&Blueprint::bridgeTiles), 0.2);
    EXPECT_GE(share(&Blueprint::multiDotTiles), 0.1);
}

TEST_F(Package, ASampleOfLevelsHasOneSolution) {
    // Takes the first 120 levels and then every 37th, beginning with 148.
    EXPECT_THAT(findAmbiguities(levels("id <= 120 OR id % 37 = 0"), {}), IsEmpty());
}

TEST_F(Package, EveryLevelIsWonByItsSolutionAndByHintsAlone) {
    for (const GameLevel& row : db.query<GameLevel>("SELECT * FROM GameLevel")) {
        Board board(parseLevel(row.levelDetail));
        for (const SolutionLine& line : parseSolution(row.levelSolution, board.level()).solution) {
            Finger(board).stroke(line.points);
        }
        EXPECT_TRUE(board.isSolved()) << "level " << row.levelNo;

        // The board is emptied so that the hints have to solve it from the start, without the
        // strokes above. The number of hints taken must equal the number of lines, so no hint may
        // be wasted or finish two lines.
        board.reset();
        Hints hints(board, row.levelSolution);
        EXPECT_EQ(Finger(board).takeHints(hints, 2 * Blueprint::MaxLines), board.level().noOfLines);
        EXPECT_TRUE(board.isSolved()) << "level " << row.levelNo;
    }
}

TEST_F(Package, EachNewThingArrivesWithItsLesson) {
    // instr answers 0 where the text is absent, which WHERE takes as false, so the lowest id that
    // contains the text is found.
    const auto firstWith = [&](const std::string& text) {
        return db.first<GameLevel>("SELECT * FROM GameLevel WHERE instr(levelDetail, ?) ORDER BY id", {text}).value();
    };
    // The quote after the brace asks for a first key, so a level with an empty bridges object does
    // not match.
    EXPECT_THAT(firstWith(R"("bridges":{")").levelMsg, testing::HasSubstr("bridge"));
    EXPECT_THAT(firstWith(R"("max_lines":2)").levelMsg, testing::HasSubstr("two-color"));
    EXPECT_THAT(firstWith(R"("max_lines":3)").levelMsg, testing::HasSubstr("three-color"));

    const Blueprint first = levels("id = 1").at(0).blueprint;
    for (const Route& route : first.routes) {
        EXPECT_EQ(first.row(route.front()), first.row(route.back())) << "the demonstration hand pairs dots by row";
    }
}

TEST_F(Package, IsReadyForANewPlayer) {
    // Each query answers one number. A sum of ids equal to 1 means that level 1 alone is unlocked,
    // as ids are positive. INTERSECT compares whole rows, so 61 means that the first 61 levels
    // agree in each column of both tables. The 148 stages up to level 4440 come to 30 levels each
    // on average.
    const std::pair<const char*, int> cases[] = {
        {"PRAGMA user_version", Constants::DatabaseVersion},
        {"SELECT sum(id) FROM GameLevel WHERE isLocked <> 100", 1},
        {"SELECT count(*) FROM GameLevel WHERE status <> -50 OR NOT (0 < star3Time AND star3Time < star2Time)", 0},
        {"SELECT count(*) FROM (SELECT * FROM GameLevelNew INTERSECT SELECT * FROM GameLevel WHERE id <= 61)", 61},
        {"SELECT count(*) FROM Stages WHERE levelEnd <= 4440", 148},
        {"SELECT count(*) FROM CareerRankDef", 23},
        {"SELECT count(*) FROM IAPProductDef WHERE type IN (40, 50)", 2},
        {"SELECT count(*) FROM UserProfile", 0},
        // An empty tag would read as 0 and not as its default.
        {"SELECT count(*) FROM FeaturesConfig WHERE '' IN (tag1, tag2, tag3, tag4, tag5)", 0},
        {"SELECT count(*) FROM FeaturesConfig WHERE status <> 100 OR actDt <> '631139040000000000'", 0},
    };
    for (const auto& [sql, expected] : cases) {
        EXPECT_EQ(db.integer(sql), expected) << sql;
    }
    // The types are sorted as numbers and only then read as texts, so "5" stands before "11".
    EXPECT_THAT(db.texts("SELECT type FROM FeaturesConfig ORDER BY type"),
                ElementsAre("0", "5", "11", "50", "60", "93", "105", "115", "701", "702", "1000"));
}

TEST_F(Package, TheRemoteListChangesNoRow) {
    const std::string text = readSource(packageDir() / "config/remote/Android_FeatureConfig_Live.json");
    const auto remote = fromJsonText<std::vector<FeaturesConfigJson>>(text);
    // The equal count notices a row that the remote list lacks, and the loop notices an entry that
    // would alter its row. Both sides are compared as JSON text.
    EXPECT_EQ(remote.size(), db.integer("SELECT count(*) FROM FeaturesConfig"));
    for (const FeaturesConfigJson& entry : remote) {
        EXPECT_EQ(toJsonText(DataTypeExtension::ToFeatureConfig(entry)), toJsonText(feature(entry.type)));
    }
}

TEST(DefaultTheme, TheLinesOfAFullBoardStandApart) {
    // The weighted distance of two colours as the eye tells them apart; white and cream were 152 apart.
    const auto distance = [](Color a, Color b) {
        // The mean red level shifts weight between red and blue: the redder the pair, the more its
        // red difference counts and the less its blue one. With channels from 0 to 255, black
        // against white gives a mean of 127.5 and a distance of about 765.
        const float red = (a.r + b.r) / 2.0F;
        const float r = a.r - b.r;
        const float g = a.g - b.g;
        const float b2 = a.b - b.b;
        return std::sqrt((2 + red / 256) * r * r + 4 * g * g + (2 + (255 - red) / 256) * b2 * b2);
    };
    // The campaign's busiest boards have this many lines.
    constexpr int MostLines = 17;
    const Theme theme = UIGlobals::defaultTheme();
    // Dot colours are numbered from 1. The inner loop starts after the outer one, so each of the
    // 136 pairs is measured once.
    for (int first = 1; first <= MostLines; ++first) {
        for (int second = first + 1; second <= MostLines; ++second) {
            EXPECT_GT(distance(theme.dotColor(first), theme.dotColor(second)), 165) << first << " and " << second;
        }
    }
}

TEST_F(Package, StructuredTagsReadAsTheirRecords) {
    EXPECT_EQ(toJsonText(Theme::parse(feature(702).tag1).value()), toJsonText(UIGlobals::defaultTheme()));
    EXPECT_GT(Theme::parse(feature(701).tag1).value().gameDotColors.size(), Blueprint::MaxLines);

    // The rules must lie end to end: the first starts at level 1, a rule that ends at 10 is
    // followed by one from 11, and the last ends at the highest level. A gap or an overlap breaks
    // the first expectation.
    int covered = 0;
    for (const LEAD& rule : fromJsonText<std::vector<LEAD>>(feature(115).tag1)) {
        EXPECT_EQ(rule.fromLevel, covered + 1);
        covered = rule.toLevel;
    }
    EXPECT_EQ(covered, Constants::MaxNormalGameLevelNo);

    // Achievements of one type form a chain in which id and target must rise. For a type not met
    // before, operator[] makes a default record, so the first of each chain is measured against
    // default values.
    std::map<int, Achievement> lastOfChain;
    for (const Achievement& next : fromJsonText<ListOfAchievement>(feature(1000).tag1).Achievement) {
        EXPECT_GT(next.id, lastOfChain[next.type].id);
        EXPECT_GT(next.target, lastOfChain[next.type].target) << next.title;
        lastOfChain[next.type] = next;
    }
    EXPECT_FALSE(lastOfChain.empty());
}

TEST_F(Package, EveryMazeIsATreeThatItsTurningPointsLeadThrough) {
    const Json mazes = miniGames("mazes.json");
    ASSERT_FALSE(mazes.empty());
    for (const Json& json : mazes) {
        LevelData maze = parseMaze(jsonText(json));
        // A passage is open from both of its cells and so is counted twice. A tree of n cells has
        // n - 1 passages: 9 cells give 16 openings and 8 passages.
        std::size_t openings = 0;
        for (int cell = 0; cell < maze.rows * maze.cols; ++cell) {
            openings += maze.getOpenDirections(cell).size();
        }
        EXPECT_EQ(openings / 2, maze.mazeData.size() - 1);

        // The swipes move maze.curCell, and each turn must be listed for the cell where the last
        // swipe came to rest. The ASSERT stops at the first wrong cell, since the swipes after it
        // would start from the wrong place.
        MazeTrail trail(maze);
        for (const MazeTurn& turn : maze.solutionTurns) {
            ASSERT_EQ(maze.curCell, turn.cell);
            trail.swipe(turn.direction);
        }
        EXPECT_EQ(trail.linePath(), maze.solution);
    }
}

TEST_F(Package, EveryNumberLevelCanBePlayed) {
    const Json numberLevels = miniGames("numbers.json");
    ASSERT_FALSE(numberLevels.empty());
    for (const Json& json : numberLevels) {
        // A level that cannot be parsed throws. The exception is reported for that level and the
        // loop goes on.
        EXPECT_NO_THROW(parseNumberLevel(jsonText(json)));
    }
}

TEST(Sounds, AreAudibleAndEndWhereTheyBeginWithoutAClick) {
    // The samples are 16 bits wide and follow a WAV header of 44 bytes, so a file of 1044 bytes
    // holds 500 of them. They are copied out because the bytes of a string need not be aligned for
    // 16-bit reads.
    constexpr std::size_t HeaderSize = 44;
    int count = 0;
    for (const Path& file : std::filesystem::directory_iterator(packageDir() / "sounds")) {
        const std::string wav = readSource(file);
        std::vector<std::int16_t> samples((wav.size() - HeaderSize) / 2);
        std::memcpy(samples.data(), wav.data() + HeaderSize, wav.size() - HeaderSize);
        // The peak must be well above silence and stay clear of 32767, the highest value of a
        // sample.
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(5000), testing::Lt(26000))) << file;

        const int last = samples.back();
        // The end of a piece of music must lead into its own beginning. The last step is carried
        // on by one sample: with 350 and then 400 at the end, 450 should follow, and the first
        // sample may differ from that by 100. Other sounds have to start and end near zero
        // instead.
        if (file.stem().string().starts_with("music")) {
            const int slope = last - samples[samples.size() - 2];
            EXPECT_NEAR(samples.front(), last + slope, 100) << file;
        } else {
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(last)), 300) << file;
        }
        ++count;
    }
    // Without this, an empty folder would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace pellow::content
