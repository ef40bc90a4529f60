/*
 * Derives the player's island and piece from the number of completed levels, and stores that
 * standing for the screens. Counting begins at a start level that is fixed once per player; each
 * `showIslandAfterLevels` levels after it earn a piece. That setting is a divisor throughout, so
 * it must not be 0. Some checks read the stored standing and others compute it afresh, so the
 * order of storing and asking matters.
 */
#include "services/islands/IslandProgress.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr int StartLevelRounding = 10;

constexpr std::string_view StartLevelKey = "IslandGameStartedFromLevel";
constexpr std::string_view IslandKey = IslandIndexKey;
constexpr std::string_view PieceKey = PieceIndexKey;
constexpr std::string_view EndKey = IslandsEndKey;

int levelsCompleted() {
    return globals().userProfile->normalGameLevelsCompleted;
}

int startLevel() {
    return std::clamp(prefs().getInt(StartLevelKey), 0, Constants::MaxNormalGameLevelNo);
}

int levelsPerIsland() {
    return PiecesPerIsland * globals().showIslandAfterLevels;
}

bool isIsland(int index) {
    return index >= 0 && index < IslandCount;
}

std::string completedKey(int islandIndex) {
    return fmt::format("IslandCompleted_{}", islandIndex);
}

/// Where the completed levels have taken the player; nothing before the first piece.
std::optional<IslandStanding> reached() {
    const int pieces = (levelsCompleted() - startLevel()) / globals().showIslandAfterLevels;
    if (pieces <= 0) {
        return std::nullopt;
    }
    const bool hasAll = pieces >= IslandCount * PiecesPerIsland;
    return IslandStanding{hasAll ? LastIsland : pieces / PiecesPerIsland,
                          hasAll ? LastPiece : pieces % PiecesPerIsland - 1};
}

}  // namespace

// `firstPiece` is the answer when no piece is stored. Clamping keeps a damaged value from
// overflowing later sums.
IslandStanding IslandStanding::stored(int firstPiece) {
    // Beyond any real index, and small enough to count on from.
    constexpr int Largest = 1000;
    return {std::clamp(prefs().getInt(IslandKey), -Largest, Largest),
            std::clamp(prefs().getInt(PieceKey, firstPiece), -Largest, Largest)};
}

void AppManager::setByDefaultIslandUnlock() const {
    if (prefs().hasKey(StartLevelKey)) {
        return;
    }
    // Rounds up to the next ten: 23 becomes 30, while 20 stays 20. Until the player passes that
    // level, no piece is earned.
    const int rounded = (levelsCompleted() + StartLevelRounding - 1) / StartLevelRounding * StartLevelRounding;
    // A late starter must still have levels left for every piece.
    const int latestStart = Constants::MaxNormalGameLevelNo - IslandCount * levelsPerIsland();
    prefs().setInt(StartLevelKey, std::min(rounded, latestStart));
}

bool AppManager::checkAndSetUnlockIsland() const {
    // Taken before the new standing is stored, because `endsIsland` also reads the stored one and
    // could answer differently afterwards.
    const bool isAtBoundary = endsIsland();
    if (const auto standing = reached()) {
        DatabaseManager& database = DatabaseManager::instance();
        database.setStoredCount(IslandKey, standing->islandIndex);
        database.setStoredCount(PieceKey, standing->pieceIndex);
    }
    return isAtBoundary;
}

// Also true when no level has been completed since the start, as 0 divides evenly; callers that
// need progress must check for it.
bool AppManager::endsIsland() const {
    return (levelsCompleted() - startLevel()) % levelsPerIsland() == 0 || IslandStanding::stored().hasEveryPiece();
}

// Asking can change state: the call that finds the last piece earned stores the end marker and
// still answers true, and later calls answer false. `levelNo` must be the latest completed level,
// so replaying an older one unlocks nothing.
bool AppManager::CanUnlockIslandPiece(int levelNo) const {
    const int completed = levelsCompleted();
    if (prefs().getInt(EndKey) != 0 || completed <= startLevel() || levelNo != completed ||
        completed % globals().showIslandAfterLevels != 0) {
        return false;
    }
    // The start of the last island is a boundary too, so the boundary alone does not mean the end.
    if (prefs().getInt(IslandKey) == LastIsland && endsIsland() &&
        reached().value_or(IslandStanding::stored()).hasEveryPiece()) {
        DatabaseManager::instance().setStoredCount(EndKey, 1);
    }
    return true;
}

int AppManager::GetIslandUnlockAtLevel(int islandNo) const {
    const int alreadyUnlocked = std::clamp(prefs().getInt("alreadyUnlockedIsland"), 0, IslandCount);
    // With a start at 20, 20 levels an island and 1 island already unlocked, island 3 opens at 20
    // + 2 * 20 = 60.
    return startLevel() + (islandNo - alreadyUnlocked) * levelsPerIsland();
}

bool AppManager::AreAllIslandsCompleted() const {
    const auto [island, piece] = IslandStanding::stored(0);
    // The total comes from the downloader, not from `IslandCount`, so the answer follows the
    // islands it reports.
    const int total = MetaislandDownloader::instance().Totalislands();
    const bool areCompleted = island == total - 1 && piece == LastPiece;
    logInfo("TotalIslands and index check {} {} {}", island, total, piece);
    logInfo("TotalIslands and index check1 {0}", boolText(areCompleted));
    return areCompleted;
}

void AppManager::SetCurrentIslandCompleted(int islandIndex) const {
    logError("SetCurrentIslandCompleted: {}", islandIndex);
    // An index outside the known islands writes no key, and asking about one answers false.
    if (isIsland(islandIndex)) {
        prefs().setInt(completedKey(islandIndex), Status::YES);
        prefs().save();
    }
}

bool AppManager::IsCurrentIslandCompleted(int islandIndex) const {
    return isIsland(islandIndex) && prefs().getInt(completedKey(islandIndex)) == Status::YES;
}

}  // namespace pellow
