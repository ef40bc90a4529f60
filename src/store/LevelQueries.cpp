/*
 * Serves levels to the game in each play mode and keeps the results and locks of the numbered
 * levels in GameLevel. Starting a level goes from unlockAndSetLevel to the function for its mode,
 * which reads the row, opens it and builds a PlayableLevel. The level browser first calls
 * openLevelBrowser for the number of rows, then GetLevelBrowserRows for pages of them, and
 * selectionOf decides whether these come from a challenge, pack or tournament or from GameLevel.
 * The other methods save results, repair locks after completed levels and swap level texts by
 * version. An isLocked of -100 means open, 100 locked, and a status of 100 completed.
 */
#include <algorithm>

#include "base/Random.h"
#include "model/records/Challenges.h"
#include "model/records/Designer.h"
#include "model/records/Results.h"
#include "model/records/Social.h"
#include "store/QuerySupport.h"

namespace pellow {
namespace {

constexpr std::string_view LevelSaveError = "Level Save Exception : *****************************: ";
/// While the game state is at this level or below, the A/B variant supplies the levels.
constexpr int LastVariantLevelNo = 60;
// The number of levels that the browser shows while the player has completed no more than
// ShortBrowserLevels.
constexpr int ShortBrowserLimit = 300;
/// A player who has completed more levels than this gets a longer browser.
constexpr int ShortBrowserLevels = 200;

/// Picks, from the levels that a query has selected so far, the one with a given number or the one after it.
std::string_view levelChoice(bool isNextLevel) {
    // With levels 7 and 9 stored, 7 gives level 9 when the next one is wanted and level 7
    // otherwise, so gaps in the numbering are stepped over. The text may end in ORDER BY and
    // LIMIT, so it has to stand last in the query, and its one placeholder takes the last bound
    // value.
    return isNextLevel ? "levelNo > ? ORDER BY levelNo LIMIT 1" : "levelNo = ?";
}

/// The game takes an empty text for no level at all, which would leave a stored level that has lost its text out of
/// reach and the levels after it locked. Handed out as this, it says that it cannot be played, and can be skipped.
constexpr std::string_view LostLevelText = "{}";

/// The part that all play modes share.
template <class Row>
PlayableLevel playable(const Row& row) {
    PlayableLevel level{.levelNo = row.levelNo,
                        .preTime = row.time,
                        .preMoves = row.moves,
                        .preScore = row.score,
                        .preStars = row.stars,
                        .levelDetail = row.levelDetail.empty() ? std::string(LostLevelText) : row.levelDetail,
                        .levelSolution = row.levelSolution};
    // A designed level has no `id` member, so this branch is not compiled for it, and
    // startDesignedLevel fills in levelUUID instead.
    if constexpr (requires { row.id; }) {
        level.levelId = row.id;
    }
    return level;
}

std::optional<PlayableLevel> startNormalLevel(DatabaseManager& db, int levelNo, std::string_view choice) {
    // The test uses the number passed in, not that of the level found. When the level after 60 is
    // asked for, the variant table is still the one searched; when 61 itself is asked for, it is
    // GameLevel.
    const bool isVariant = globals().GameLevelsABTest() == 1 && levelNo <= LastVariantLevelNo;
    const auto table = isVariant ? TableOf<GameLevelNew>::Name : TableOf<GameLevel>::Name;
    // Either table is read into a GameLevel record, so the two must agree on the columns used
    // here.
    const auto row = db.dbConn().first<GameLevel>(fmt::format("SELECT * FROM {} WHERE {}", table, choice), {levelNo});
    if (!row) {
        return std::nullopt;
    }
    // The lock is opened in the table that was read. For a variant level that leaves the lock in
    // GameLevel as it was.
    db.dbConn().execute(fmt::format("UPDATE {} SET isLocked = -100 WHERE id = ?", table), {row->id});
    PlayableLevel level = playable(*row);
    level.levelMsg = row->levelMsg;
    // Results are stored in GameLevel whichever table the puzzle came from.
    if (const auto played = isVariant ? db.GetLevelById(row->id) : std::nullopt) {
        // These replace the results copied from the variant row. The lookup goes by id, so a level
        // must have the same id in both tables. Without such a GameLevel row the values of the
        // variant row stand.
        level.preTime = played->time;
        level.preMoves = played->moves;
        level.preScore = played->score;
        level.preStars = played->stars;
    }
    return level;
}

std::optional<PlayableLevel> startChallengeLevel(Connection& db, const LevelSet& levels, int levelNo,
                                                 std::string_view choice) {
    const auto row = db.first<DailyChallengeLevel>(
        fmt::format("SELECT * FROM DailyChallengeLevel WHERE challengeId = ? AND {}", choice),
        {levels.challengeId, levelNo});
    if (!row) {
        return std::nullopt;
    }
    // Names the challenge beside the level id, so a level with the same id in another challenge
    // keeps its lock.
    db.execute("UPDATE DailyChallengeLevel SET isLocked = -100 WHERE challengeId = ? AND id = ?",
               {row->challengeId, row->id});
    return playable(*row);
}

std::optional<PlayableLevel> startDesignedLevel(DatabaseManager& db, const LevelSet& levels, int levelNo,
                                                std::string_view choice) {
    // This read bounds the texts, so an oversized level arrives as an empty object, which can be
    // skipped, instead of being loaded.
    const auto row = db.GetDesignedLevelToPlay(levels.packId, choice, levelNo);
    if (!row) {
        return std::nullopt;
    }
    db.dbConn().execute("UPDATE DesignedLevel SET isLocked = -100 WHERE _id = ?", {row->_id});
    PlayableLevel level = playable(*row);
    // The text id is the key of a designed level, and results or a solution can find the row again
    // only through it.
    level.levelUUID = row->_id;
    return level;
}

std::optional<PlayableLevel> startTournamentLevel(Connection& db, const LevelSet& levels, int levelNo,
                                                  std::string_view choice) {
    const auto row = db.first<TournamentLevel>(
        fmt::format("SELECT * FROM TournamentLevel WHERE tourId = ? AND {}", choice), {levels.tourId, levelNo});
    if (!row) {
        return std::nullopt;
    }
    db.execute("UPDATE TournamentLevel SET isLocked = -100 WHERE id = ?", {row->id});
    PlayableLevel level = playable(*row);
    // Only tournament rows carry a level type, so it is set here and not in the shared `playable`.
    level.levelType = row->levelType;
    return level;
}

int browserLimit() {
    const auto& profile = globals().userProfile;
    // Before a profile is loaded the player counts as having completed nothing and gets the short
    // browser.
    const int completed = profile ? profile->normalGameLevelsCompleted : 0;
    if (completed <= ShortBrowserLevels) {
        return ShortBrowserLimit;
    }
    // The integer division rounds down to whole stages, so the browser grows a stage at a time. If
    // a stage had 20 levels, 250 completed ones would add 240 to the configured limit.
    return globals().NormalGameLevelBrowserLimit + completed / Constants::LevelsPerStage * Constants::LevelsPerStage;
}

/// The levels of a challenge, a pack or a tournament: the rows of a table with one value in a column.
struct Selection {
    // The table, column and id expression are pasted into the SQL and must be fixed names from the
    // code. Only `value` is bound.
    std::string_view table;
    std::string_view column;
    SqlValue value;
    /// A designed level has no numeric id.
    std::string_view id = "id";
};

/// Nothing for the numbered levels, which every other play mode shows too.
std::optional<Selection> selectionOf(const LevelSet& levels) {
    switch (levels.gamePlayMode) {
        case GamePlayMode::DAILY_CHALLENGE:
            return Selection{"DailyChallengeLevel", "challengeId", levels.challengeId};
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            // The "0" is selected as a literal, so each designed level in the browser has the id 0
            // and must be told apart by its number.
            return Selection{"DesignedLevel", "packId", levels.packId, "0"};
        case GamePlayMode::TOURNAMENT:
            return Selection{"TournamentLevel", "tourId", levels.tourId};
        default:
            return std::nullopt;
    }
}

// The id is not among these, because each query adds it in front in the form that its table
// allows.
constexpr std::string_view BrowserColumns = "levelNo, status, score, time, isLocked";

/// The numbered levels from position `first` on, at most `count`. Skipping rows walks each of them, so a page near the
/// end of the campaign is read from the end.
std::vector<LevelBrowser> numberedLevels(Connection& db, int first, int count) {
    // `offset` counts from the end at which `order` starts, so for DESC it is the number of rows
    // to skip from the last level backwards.
    const auto select = [&](std::string_view order, int offset) {
        return db.query<LevelBrowser>(
            fmt::format("SELECT id, {} FROM GameLevel ORDER BY levelNo {} LIMIT ? OFFSET ?", BrowserColumns, order),
            {count, offset});
    };
    const int all = db.integer("SELECT count(*) FROM GameLevel");
    // In the first half the plain offset is the shorter walk. With 1000 rows, position 400 is
    // reached from the start and position 900 from the end.
    if (first <= all / 2) {
        return select("ASC", first);
    }
    // Trimming to the rows that exist keeps the offset below from going negative. SQLite would
    // take a negative offset as 0, and the page would then start too early. With 1000 rows, 50
    // from position 980 become 20, with offset 0.
    count = std::min(count, all - first);
    if (count <= 0) {
        return {};
    }
    // For 50 rows from position 900 of 1000, the offset is 1000 - 900 - 50 = 50. The query then
    // yields positions 949 down to 900, and the reversal puts them in ascending order.
    auto rows = select("DESC", all - first - count);
    std::ranges::reverse(rows);
    return rows;
}

void openForPlay(Connection& db, int levelNo) {
    // This overwrites the status too, so it is meant for a level that is not completed. A number
    // past the last level matches no row and changes nothing.
    db.execute("UPDATE GameLevel SET isLocked = -100, status = -50 WHERE levelNo = ?", {levelNo});
}

}  // namespace

// Asking for a level also opens it, so a call with isNextLevel set unlocks the next level as well
// as finding it. The result is empty when no row matches or the mode has no levels of its own
// here.
std::optional<PlayableLevel> DatabaseManager::unlockAndSetLevel(const LevelSet& levels, int levelNo, bool isNextLevel) {
    const std::string_view choice = levelChoice(isNextLevel);
    switch (levels.gamePlayMode) {
        case GamePlayMode::NORMAL:
            return startNormalLevel(*this, levelNo, choice);
        case GamePlayMode::DAILY_CHALLENGE:
            return startChallengeLevel(*dbConn_, levels, levelNo, choice);
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            return startDesignedLevel(*this, levels, levelNo, choice);
        case GamePlayMode::TOURNAMENT:
            return startTournamentLevel(*dbConn_, levels, levelNo, choice);
        default:
            return std::nullopt;
    }
}

std::vector<LevelBrowser> DatabaseManager::GetLevelBrowser(const LevelSet& levels) {
    openLevelBrowser(levels);
    // A count of -1 asks for all rows that the browser may show: SQLite takes a negative LIMIT as
    // none, and for the numbered levels it becomes the browser limit.
    return GetLevelBrowserRows(levels, 0, -1);
}

// Returns how many rows the pages of GetLevelBrowserRows can fill. In normal play it has to come
// before them, as it opens the level after the last completed one, which would otherwise still be
// listed with its old lock.
int DatabaseManager::openLevelBrowser(const LevelSet& levels) {
    if (levels.gamePlayMode == GamePlayMode::NORMAL) {
        UnlockLastUnPlayedGameLevel();
    }
    if (const auto set = selectionOf(levels)) {
        return dbConn_->integer(fmt::format("SELECT count(*) FROM {} WHERE {} = ?", set->table, set->column),
                                {set->value});
    }
    // The browser limit may exceed the number of stored levels, and the smaller of the two is what
    // can be shown.
    return std::min(dbConn_->integer("SELECT count(*) FROM GameLevel"), browserLimit());
}

std::vector<LevelBrowser> DatabaseManager::GetLevelBrowserRows(const LevelSet& levels, int first, int count) {
    first = std::max(first, 0);
    if (const auto set = selectionOf(levels)) {
        return dbConn_->query<LevelBrowser>(
            fmt::format("SELECT {} AS id, {} FROM {} WHERE {} = ? ORDER BY levelNo LIMIT ? OFFSET ?", set->id,
                        BrowserColumns, set->table, set->column),
            {set->value, count, first});
    }
    // With a limit of 300, a page of 50 from position 280 is cut to 20, a count of -1 gives the
    // same 20, and a page from 300 on is empty.
    const int shown = browserLimit() - first;
    if (shown <= 0 || count == 0) {
        return {};
    }
    return numberedLevels(*dbConn_, first, count < 0 ? shown : std::min(count, shown));
}

// Returns the zero-based position of a level in the order used by GetLevelBrowserRows, or -1 when
// the browser does not show it.
int DatabaseManager::GetLevelBrowserPosition(const LevelSet& levels, int levelNo) {
    if (const auto set = selectionOf(levels)) {
        // The fragment ends in levelNo so that each use can add its own comparison, and its
        // numbered parameters let both uses share two bound values. With levels 2, 5 and 9, asking
        // for 5 gives position 1 and asking for 6 gives -1.
        const auto where = fmt::format("FROM {} WHERE {} = ?1 AND levelNo", set->table, set->column);
        return dbConn_->integer(fmt::format("SELECT CASE WHEN EXISTS (SELECT 1 {0} = ?2) "
                                            "THEN (SELECT count(*) {0} < ?2) ELSE -1 END",
                                            where),
                                {set->value, levelNo});
    }
    // Existence is checked on its own, because counting the smaller numbers would give a
    // believable position for a missing level too.
    if (dbConn_->integer("SELECT EXISTS (SELECT 1 FROM GameLevel WHERE levelNo = ?)", {levelNo}) == 0) {
        return -1;
    }
    // A count walks every row that it counts, so the nearer end is counted.
    const int all = dbConn_->integer("SELECT count(*) FROM GameLevel");
    // Both branches give the same position and differ only in the rows they walk. With levels 1 to
    // 1000, level 900 has 101 rows from itself on, and 1000 - 101 = 899, as many as lie before it.
    // Gaps in the numbering affect the speed but not the result.
    const int position = levelNo <= all / 2
                             ? dbConn_->integer("SELECT count(*) FROM GameLevel WHERE levelNo < ?", {levelNo})
                             : all - dbConn_->integer("SELECT count(*) FROM GameLevel WHERE levelNo >= ?", {levelNo});
    // A level beyond the limit exists but is in no page, so it is reported like a missing one.
    return position < browserLimit() ? position : -1;
}

int DatabaseManager::GetLastUnlockedGameLevel(const LevelSet& levels) {
    switch (levels.gamePlayMode) {
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            return dbConn_->integer("SELECT MAX(levelNo) FROM DesignedLevel WHERE isLocked = -100 AND packId = ?",
                                    {levels.packId});
        case GamePlayMode::TOURNAMENT:
            return dbConn_->integer("SELECT MAX(levelNo) FROM TournamentLevel WHERE isLocked = -100 AND tourId = ?",
                                    {levels.tourId});
        // Modes without a case of their own, DAILY_CHALLENGE among them, get the answer for the
        // numbered levels.
        default:
            return dbConn_->integer("SELECT MAX(levelNo) FROM GameLevel WHERE isLocked = -100");
    }
}

std::vector<GameLevel> DatabaseManager::GetLevels() {
    return dbConn_->query<GameLevel>("SELECT * FROM GameLevel ORDER BY levelNo LIMIT ?", {browserLimit()});
}

std::optional<GameLevel> DatabaseManager::GetLevelById(int levelId) {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE id = ?", {levelId});
}

// Takes an id, as GetLevelById does. A level number belongs in GetLevelByNo.
std::optional<GameLevel> DatabaseManager::GetLevel(int levelId) {
    return GetLevelById(levelId);
}

std::optional<GameLevel> DatabaseManager::GetLevelByNo(int levelNo) {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE levelNo = ?", {levelNo});
}

std::vector<GameLevel> DatabaseManager::GetAllLevels() {
    return dbConn_->query<GameLevel>("SELECT * FROM GameLevel ORDER BY levelNo DESC");
}

std::vector<GameLevel> DatabaseManager::GetExistingLevels() {
    return dbConn_->query<GameLevel>("SELECT * FROM GameLevel");
}

std::optional<GameLevel> DatabaseManager::GetLastGameLevel() {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel ORDER BY levelNo DESC");
}

std::optional<GameLevel> DatabaseManager::GetLastCompletedGameLevel() {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE status = 100 ORDER BY levelNo DESC");
}

// Goes by the lock alone, so a level that has been opened but has no result yet counts as well.
std::optional<GameLevel> DatabaseManager::GetLastPlayedGameLevel() {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE isLocked = -100 ORDER BY levelNo DESC");
}

// Only the id is selected, so the other fields of these records do not hold stored values and the
// records must not be saved back.
std::vector<GameLevel> DatabaseManager::GetLevelIds() {
    return dbConn_->query<GameLevel>("SELECT id FROM GameLevel ORDER BY levelNo");
}

GameLevelOffset DatabaseManager::GetLevelOffset() {
    // A count without GROUP BY yields one row even for an empty table, so the result can be
    // dereferenced. The alias is quoted because OFFSET is an SQL keyword.
    return *dbConn_->first<GameLevelOffset>(R"(SELECT count(*) AS "Offset" FROM GameLevel WHERE time > 0)");
}

std::optional<GameLevel> DatabaseManager::GetLevelWithMaxTs() {
    return latestRow<GameLevel>(*dbConn_);
}

// The range includes levelNo and stops before levelNo + noOfLevels: 10 and 5 cover levels 10 to
// 14. With no level in it, group_concat still gives one row, with NULL, and the caller gets no
// value.
std::optional<std::string> DatabaseManager::getNextNthLevelIds(int levelNo, int noOfLevels) {
    const str ids =
        *dbConn_->first<str>("SELECT group_concat(id) AS text FROM GameLevel WHERE levelNo >= ?1 AND levelNo < ?1 + ?2",
                             {levelNo, noOfLevels});
    return ids.text.empty() ? std::nullopt : std::optional(ids.text);
}

std::vector<GameLevel> DatabaseManager::getNonSyncedLevelProgress(int limit) {
    return dbConn_->query<GameLevel>(
        "SELECT * FROM GameLevel WHERE isSynced < 0 AND score > 0 ORDER BY levelNo LIMIT ?", {limit});
}

void DatabaseManager::UpdateGameLevel(const LevelStats& levelStats) {
    const LevelStats& s = levelStats;
    loggingErrors(*dbConn_, LevelSaveError, [&] {
        // The placeholders are not numbered, so the values must keep the order of the columns,
        // with the id last. The level's texts and number are not touched.
        dbConn_->execute(
            "UPDATE GameLevel SET isLocked = ?,status=?,score=?,moves=?,time=?,stars=?,RVShown=?,hintUsed=?,"
            "hintPurchased=?,isSynced = ? where id=?",
            {s.isLocked, s.status, s.score, s.moves, s.time, s.stars, s.RVShown, s.hintUsed, s.hintPurchased,
             s.isSynced, s.levelId});
    });
}

void DatabaseManager::UpdateGameLevel(const GameLevel& lvl) {
    dbConn_->update(lvl);
}

void DatabaseManager::SaveGameLevel(const GameLevel& gameLevel) {
    dbConn_->insertOrReplace(gameLevel);
    checkAndCreateStage(gameLevel.levelNo);
}

// Unlike SaveGameLevel, this does not call checkAndCreateStage, so stages for new levels are left
// to the caller.
void DatabaseManager::SaveGameLevels(const std::vector<GameLevel>& gameLevels) {
    dbConn_->insertOrReplace(gameLevels);
}

void DatabaseManager::SaveSolutionJson(int id, std::string_view solution) {
    dbConn_->execute("UPDATE GameLevel SET levelSolution = ? WHERE id = ?", {solution, id});
}

void DatabaseManager::MarkSyncGameLevel(int id) {
    loggingErrors(LevelSaveError, [&] { dbConn_->execute("UPDATE GameLevel SET isSynced = -100 where id=?", {id}); });
}

void DatabaseManager::adjustUserStarsInGameLevel() {
    loggingErrors("", [this] {
        // Works out stars from the time for played levels that have none. Levels with stars are
        // not matched, so running it again does not alter them.
        dbConn_->execute(fmt::format("UPDATE GameLevel SET stars = {} WHERE time > 0 AND stars = 0", StarsForTimeSql));
    });
}

void DatabaseManager::UnlockLastUnPlayedGameLevel() {
    // With nothing completed no level is touched. With 12 as the last completed level, 13 is
    // opened.
    if (const int last = lastCompletedLevelNo(*dbConn_); last > 0) {
        openForPlay(*dbConn_, last + 1);
    }
}

void DatabaseManager::UnlockPreviousLevels() {
    // Read once before the updates, which change the very status values that it is derived from.
    const int last = lastCompletedLevelNo(*dbConn_);
    dbConn_->transaction([&] {
        // The order matters: this marks each level up to `last` as completed, and the next
        // statement moves those without a score to 50. The other way round, the 50 would be
        // overwritten. If `last` is 3 and level 2 has no score, levels 1 and 3 end at 100, level 2
        // at 50, and level 4 is opened.
        unlockLevels(last);
        dbConn_->execute("UPDATE GameLevel SET status = 50 WHERE levelNo <= ? AND score = 0", {last});
        openForPlay(*dbConn_, last + 1);
        dbConn_->execute("UPDATE Stages SET isCompleted = 100 WHERE levelEnd <= ?", {last});
    });
}

// Marks the levels as completed besides opening them, whereas unlockAllLevels changes only the
// lock.
void DatabaseManager::unlockLevels(int lastLevelNo) {
    dbConn_->execute("UPDATE GameLevel SET isLocked = -100, status = 100 WHERE levelNo <= ?", {lastLevelNo});
}

void DatabaseManager::unlockAllLevels() {
    dbConn_->execute("UPDATE GameLevel SET isLocked = -100");
}

void DatabaseManager::unlockNormalLevelById(int id) {
    loggingErrors(LevelSaveError, [&] { dbConn_->execute("UPDATE GameLevel SET isLocked = -100 WHERE id = ?", {id}); });
}

void DatabaseManager::UnlockLevelsForTestUser() {
    dbConn_->execute("UPDATE GameLevel SET isLocked = -100, status = 50");
}

int DatabaseManager::isTestUser() const {
    return Status::NO;
}

// The numbers of the remaining levels may have gaps afterwards, which arrangeLevelNo closes.
void DatabaseManager::DeleteProductionLevels() {
    dbConn_->execute("DELETE FROM GameLevel WHERE stars = 0");
}

void DatabaseManager::DelGameLevels() {
    dbConn_->deleteAll<GameLevel>();
}

// Renumbers the levels from 1 in their present order, so 3, 7 and 8 become 1, 2 and 3. The ids are
// read in full before the first update, so the changes do not disturb the loop, and the
// transaction prevents a half-renumbered table.
void DatabaseManager::arrangeLevelNo() {
    dbConn_->transaction([this] {
        int levelNo = 0;
        for (const GameLevel& level : GetLevelIds()) {
            dbConn_->execute("UPDATE GameLevel SET levelNo = ? WHERE id = ?", {++levelNo, level.id});
        }
    });
}

void DatabaseManager::SaveLevelBestScorer(const LevelBestScorer& levelBestScorer) {
    dbConn_->insertOrReplace(levelBestScorer);
}

std::vector<LevelBestScorer> DatabaseManager::GetLevelBestScorer(int levelId) {
    return dbConn_->query<LevelBestScorer>("SELECT * FROM LevelBestScorer WHERE levelId = ?", {levelId});
}

LevelBestScorer DatabaseManager::GetNextNthLevelBestScorer(int levelNo) {
    const auto best = dbConn_->first<LevelBestScorer>("SELECT * FROM LevelBestScorer WHERE levelNo = ? AND type = ?",
                                                      {levelNo, LevelBestScorerTypes::GLOBAL});
    // Without a global best scorer for this level the caller gets a default record, not an empty
    // optional.
    return best.value_or(LevelBestScorer{});
}

int DatabaseManager::GetGameLevelBucketVerForUser() {
    auto lots = dbConn_->query<IntList>("SELECT DISTINCT ver as value FROM GameLevelVersion order by 1");
    if (lots.empty()) {
        return 0;
    }
    // The smallest version has twice the chance of any other.
    lots.push_back(lots.front());
    return lots[gameRandom().range(0, static_cast<int>(lots.size()))].value;
}

// Replaces the texts of the numbered levels by those of one version and leaves results and locks
// alone. A version without rows changes nothing, as the loop does not run and back() is not
// reached.
void DatabaseManager::SetGameLevelBucketForUser(int ver) {
    loggingErrors("", [&] {
        const auto versions =
            dbConn_->query<GameLevel>("SELECT * FROM GameLevelVersion WHERE ver = ? ORDER BY levelNo", {ver});
        dbConn_->transaction([&] {
            for (const GameLevel& version : versions) {
                // The rows are sorted, so back() has the version's highest number. If that is 60,
                // a level whose id is in the version but which now stands at number 75 keeps its
                // texts.
                dbConn_->execute(
                    "UPDATE GameLevel SET levelDetail = ?, levelSolution = ?, levelMsg = ? "
                    "WHERE id = ? AND levelNo <= ?",
                    {version.levelDetail, version.levelSolution, version.levelMsg, version.id,
                     versions.back().levelNo});
            }
        });
    });
}

}  // namespace pellow
