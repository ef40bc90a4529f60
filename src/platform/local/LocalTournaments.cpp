#include "platform/local/LocalTournaments.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/Random.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {
namespace {

constexpr TimeSpan Length = 48h;
constexpr int InProgress = 1000;
constexpr int Locked = 100;
constexpr int NotPlayed = -50;

enum Kind { Board = 10, NumberGame = 20, Maze = 30 };

/// A level is drawn from this run of the campaign's level numbers, or of the positions in a mini-game's list.
struct Slot {
    Kind kind;
    int first;
    int count;
};
/// It ends on a board, because the board's level end is what pays the prize.
constexpr Slot Slots[] = {{Board, 3, 18},       {Maze, 0, 8},        {NumberGame, 0, 8}, {Board, 200, 300},
                          {Maze, 8, 16},        {NumberGame, 8, 12}, {Board, 800, 1000}, {Maze, 24, 12},
                          {NumberGame, 20, 12}, {Board, 2000, 2400}};

constexpr const char* Titles[] = {"Rainbow Cup", "Labyrinth Cup", "Lightning Cup", "Island Cup", "Starlight Cup"};

Json color(int r, int g, int b) {
    return {{"r", r}, {"g", g}, {"b", b}, {"a", 255}};
}

Json currentTournament(DateTime now) {
    const int id = static_cast<int>((now - DateTime::unixEpoch()) / Length);
    const DateTime start = DateTime::unixEpoch() + id * Length;
    const auto text = [](DateTime date) { return date.format(DateTime::StoredFormat); };
    const Json theme{{"tourPlayBtnColor", color(44, 202, 144)}, {"tourResultBtnColor", color(155, 107, 255)}};
    return {{"_id", id},
            {"tourTitle", Titles[id % std::size(Titles)]},
            {"tourInfo", "Ten boards, mazes and number games.\nFinish them all to win the prize!"},
            {"theme", jsonText(theme)},
            {"startDt", text(start)},
            {"endDt", text(start + Length)},
            {"resultDt", text(start + Length)},
            {"state", InProgress},
            {"stateDt", text(start)},
            {"updatedAt", text(start)},
            {"serverTime", text(now)},
            {"preResultTourId", id - 1},
            {"totalLevel", std::size(Slots)}};
}

Json packagedBoard(const Path& package, int levelNo) {
    SQLite::Database database((package / "pellow_db.sqlite").string());
    SQLite::Statement level(database, "SELECT levelDetail, levelSolution FROM GameLevel WHERE levelNo = ?");
    level.bind(1, levelNo);
    level.executeStep();
    return {{"levelDetail", level.getColumn(0).getString()}, {"levelSolution", level.getColumn(1).getString()}};
}

Json packagedMiniGame(const Path& package, Kind kind, int position) {
    const Path list = package / "config/minigames" / (kind == Maze ? "mazes.json" : "numbers.json");
    return {{"levelDetail", jsonText(parseJson(readFile(list).value_or("")).at(position))}};
}

Json levelsOf(int tourId, const Path& package) {
    Random random(tourId);
    Json levels = Json::array();
    for (const Slot& slot : Slots) {
        const int choice = slot.first + random.range(0, slot.count);
        const int levelNo = static_cast<int>(levels.size()) + 1;
        Json level = slot.kind == Board ? packagedBoard(package, choice) : packagedMiniGame(package, slot.kind, choice);
        level.update({{"id", tourId * std::ssize(Slots) + levelNo},
                      {"tourId", tourId},
                      {"levelType", slot.kind},
                      {"levelNo", levelNo},
                      {"isLocked", Locked},
                      {"status", NotPlayed}});
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace

void LocalTournaments::fetchCurrent(Answer done) {
    answer(std::move(done), [] { return Json::array({currentTournament(Clock::instance().trueUtcNow())}); });
}

void LocalTournaments::fetchLevels(int tourId, Answer done) {
    answer(std::move(done), [&] { return levelsOf(tourId, context_.options.packageDir); });
}

void LocalTournaments::answer(Answer done, const std::function<Json()>& makeRows) const {
    if (!context_.settings.flag("tournaments")) {
        return;
    }
    Result<std::string> result{.error = context_.networkError()};
    try {
        result.value = result.ok() ? jsonText(makeRows()) : "";
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    context_.answer(std::move(done), result);
}

}  // namespace pellow::platform
