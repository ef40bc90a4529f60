#include "content/levels/Campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/levels/Difficulty.h"
#include "content/levels/Generator.h"
#include "content/levels/Prover.h"

namespace pellow::content {
namespace {

constexpr int FirstBridgeLevel = 21;
constexpr int FirstTwoColourLevel = 51;
constexpr int FirstThreeColourLevel = 101;

/// A level that teaches one thing. Lessons open their wave, so that sorting never puts a new thing before its lesson.
struct Lesson {
    int levelNo;
    const char* blueprint;
    const char* message;
};

constexpr Lesson Lessons[] = {
    // The demonstration hand pairs the dots by row.
    {1, "5x5 20RRRR 15RRRR 10RRRR 5RRRR 0RRRR", "Drag to join dots of the same color"},
    {2, "5x5 15URRRRD 16RR 11LDDRRRRUULL 6RR", "Fill every cell to finish"},
    {FirstBridgeLevel, "5x5 18ULLL 0UURRRRUU 6DRRR 15RRDDRR", "Two lines can cross on a bridge"},
    {FirstTwoColourLevel, "5x5 21DRRDDR 20DDDDR 4LLUU 6UR 22RRDD", "A two-color dot takes a line of each color"},
    {FirstThreeColourLevel, "5x5 0URRU 4UUUULL 18DDDLL 21DRD 20DDRR", "A three-color dot takes three lines"},
};

/// From the smallest to the largest. None is wider than tall, as the screen is not.
constexpr Grid Sizes[] = {{5, 5}, {5, 6}, {6, 6},  {6, 7},  {7, 7},   {6, 9},  {7, 8},   {8, 8},  {7, 10},
                          {8, 9}, {9, 9}, {8, 11}, {9, 10}, {10, 10}, {9, 12}, {10, 11}, {10, 12}};

/// By this level, a wave ends on a board this far along `Sizes`.
struct Milestone {
    int levelNo;
    double size;
};

constexpr Milestone Milestones[] = {{1, 0},    {10, 1},    {30, 3},    {100, 5},  {300, 8},
                                    {900, 11}, {2000, 14}, {3300, 16}, {4440, 17}};

/// A character that a board can have.
struct Style {
    /// Lines for each cell along a side.
    double crowding;
    Taste taste;
};

constexpr Style Styles[] = {
    {1.00, {.detour = 0.20, .bend = 0.15, .rimDot = 0.3, .evenness = 0.8}},   // a bit of everything
    {0.85, {.detour = 0.30, .bend = -0.10, .rimDot = 0.3, .evenness = 0.8}},  // long sweeps, one round the other
    {1.00, {.detour = 0.15, .bend = 0.40, .rimDot = 0.0, .evenness = 1.0}},   // staircases
    {1.12, {.detour = 0.30, .bend = 0.20, .rimDot = 0.2, .evenness = 2.5}},   // many hooks of one length
    {1.02, {.detour = 0.25, .bend = 0.20, .rimDot = 0.5, .evenness = 0.2}},   // one serpent among short lines
    {0.90, {.detour = 0.15, .bend = 0.10, .rimDot = -0.4, .evenness = 1.5}},  // rivers from edge to edge
};

const Lesson* lessonAt(int levelNo) {
    const auto* lesson = std::ranges::find(Lessons, levelNo, &Lesson::levelNo);
    return lesson == std::end(Lessons) ? nullptr : lesson;
}

double peakSize(int levelNo) {
    const auto* to =
        std::find_if(Milestones + 1, std::end(Milestones) - 1, [&](Milestone m) { return m.levelNo >= levelNo; });
    const auto* from = to - 1;
    return std::lerp(from->size, to->size, 1.0 * (levelNo - from->levelNo) / (to->levelNo - from->levelNo));
}

/// From 0 for the first level of a wave to 1 for its last.
double alongWave(int levelNo) {
    return 1.0 * ((levelNo - 1) % WaveLength) / (WaveLength - 1);
}

Grid sizeFor(int levelNo, Random& random) {
    const double size = peakSize(levelNo) * std::lerp(0.3, 1.0, alongWave(levelNo)) + random.unit() * 1.6 - 0.5;
    return Sizes[std::clamp(static_cast<int>(size), 0, static_cast<int>(std::size(Sizes)) - 1)];
}

/// How likely a level is to have a feature: never before its lesson, mostly just after it, `usual` from then on.
double featureChance(int levelNo, int lessonLevel, double usual) {
    return levelNo < lessonLevel ? 0 : (levelNo < lessonLevel + WaveLength ? 0.7 : usual);
}

void addFeatures(Recipe& recipe, int levelNo, Random& random) {
    const int cells = recipe.grid.tileCount();
    if (random.chance(featureChance(levelNo, FirstBridgeLevel, 0.36))) {
        recipe.bridgeCount = random.range(1, 1 + cells / 20);
    }
    if (random.chance(featureChance(levelNo, FirstTwoColourLevel, 0.2))) {
        recipe.multiDots.resize(random.range(1, 1 + cells / 30));
        for (int& lines : recipe.multiDots) {
            lines = random.chance(featureChance(levelNo, FirstThreeColourLevel, 0.35)) ? 3 : 2;
        }
    }
    recipe.symmetric = random.chance(0.5);
}

Recipe recipeFor(int levelNo, Random& random) {
    const Style& style = Styles[random.range(0, static_cast<int>(std::size(Styles)))];
    Recipe recipe{.grid = sizeFor(levelNo, random), .taste = style.taste};
    addFeatures(recipe, levelNo, random);

    // More lines mean shorter ones, which beginners find easier.
    const double forBeginners = std::max(0.0, 0.2 - levelNo / 300.0);
    double lines = std::sqrt(recipe.grid.tileCount()) * style.crowding + forBeginners + random.unit() - 0.5;
    for (const int dotLines : recipe.multiDots) {
        lines += (dotLines - 1) * 0.6;
    }
    recipe.taste.lineCount = std::min(static_cast<int>(std::lround(lines)), Blueprint::MaxLines);
    return recipe;
}

/// Every level and every further try at it draws from a sequence of its own.
ListedLevel makeLevel(int levelNo, int attempt, std::uint64_t seed) {
    if (const Lesson* lesson = lessonAt(levelNo)) {
        const Blueprint blueprint = Blueprint::parse(lesson->blueprint);
        return {levelNo, measureDifficulty(blueprint), blueprint, lesson->message};
    }
    Random random(Random(Random(seed).next() + levelNo).next() + attempt);
    const Recipe recipe = recipeFor(levelNo, random);
    // The boards stop growing long before the campaign ends, so later levels are the hardest of ever more candidates.
    const int candidates = 1 + static_cast<int>((0.4 + alongWave(levelNo)) * std::sqrt(levelNo) / 10);
    ListedLevel hardest;
    for (int i = 0; i < candidates; ++i) {
        Blueprint blueprint = generateLevel(recipe, random);
        if (const int difficulty = measureDifficulty(blueprint); difficulty > hardest.difficulty) {
            hardest = {levelNo, difficulty, std::move(blueprint)};
        }
    }
    return hardest;
}

void replaceRepeats(std::vector<ListedLevel>& levels, std::uint64_t seed) {
    std::set<std::string> seen;
    for (const Lesson& lesson : Lessons) {
        seen.insert(Blueprint::parse(lesson.blueprint).fingerprint());
    }
    for (ListedLevel& level : levels) {
        for (int attempt = 1; !lessonAt(level.levelNo) && !seen.insert(level.blueprint.fingerprint()).second;
             ++attempt) {
            level = makeLevel(level.levelNo, attempt, seed);
        }
    }
}

void sortWaves(std::vector<ListedLevel>& levels) {
    std::ranges::stable_sort(levels, {}, [](const ListedLevel& level) {
        return std::pair((level.levelNo - 1) / WaveLength, lessonAt(level.levelNo) ? 0 : level.difficulty);
    });
    int levelNo = 0;
    for (ListedLevel& level : levels) {
        level.levelNo = ++levelNo;
    }
}

}  // namespace

std::vector<ListedLevel> generateCampaign(int count, std::uint64_t seed, const Workers& workers) {
    std::vector<ListedLevel> levels(count);
    workers.forEach(count, [&](int index) { levels[index] = makeLevel(index + 1, 0, seed); });
    replaceRepeats(levels, seed);
    sortWaves(levels);
    return levels;
}

std::vector<std::string> findFlaws(std::span<const ListedLevel> levels) {
    std::vector<std::string> flaws;
    std::map<std::string, int> firstWithFingerprint;
    for (const ListedLevel& level : levels) {
        if (const std::string flaw = level.blueprint.flaw(); !flaw.empty()) {
            flaws.push_back(fmt::format("Level {}: {}", level.levelNo, flaw));
        } else if (const auto [first, isNew] =
                       firstWithFingerprint.emplace(level.blueprint.fingerprint(), level.levelNo);
                   !isNew) {
            flaws.push_back(fmt::format("Level {} repeats level {}", level.levelNo, first->second));
        }
    }
    return flaws;
}

std::vector<std::string> findAmbiguities(std::span<const ListedLevel> levels, const Workers& workers) {
    std::vector<std::string> findings(levels.size());
    workers.forEach(static_cast<int>(levels.size()), [&](int index) {
        if (prove(levels[index].blueprint).verdict != Proof::Verdict::Unique) {
            findings[index] = fmt::format("Level {} has a second solution", levels[index].levelNo);
        }
    });
    std::erase(findings, "");
    return findings;
}

}  // namespace pellow::content
