#include "services/islands/IslandProgress.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/islands/MetaislandDownloader.h"

namespace pellow {
namespace {

constexpr int StartLevelRounding = 10;

constexpr std::string_view StartLevelKey = "IslandGameStartedFromLevel";
constexpr std::string_view IslandKey = "CurrentIslandIndex";
constexpr std::string_view PieceKey = "CurrentPieceIndex";
constexpr std::string_view EndKey = "IsIslandEnd";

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

}  // namespace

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
    const int rounded = (levelsCompleted() + StartLevelRounding - 1) / StartLevelRounding * StartLevelRounding;
    // A late starter must still have levels left for every piece.
    const int latestStart = Constants::MaxNormalGameLevelNo - IslandCount * levelsPerIsland();
    prefs().setInt(StartLevelKey, std::min(rounded, latestStart));
}

bool AppManager::checkAndSetUnlockIsland() const {
    const int counted = levelsCompleted() - startLevel();
    const bool isAtBoundary = counted % levelsPerIsland() == 0 || IslandStanding::stored().hasEveryPiece();
    if (const int pieces = counted / globals().showIslandAfterLevels; pieces > 0) {
        const bool hasAll = pieces >= IslandCount * PiecesPerIsland;
        prefs().setInt(IslandKey, hasAll ? LastIsland : pieces / PiecesPerIsland);
        prefs().setInt(PieceKey, hasAll ? LastPiece : pieces % PiecesPerIsland - 1);
    }
    return isAtBoundary;
}

bool AppManager::CanUnlockIslandPiece(int levelNo) const {
    const int completed = levelsCompleted();
    if (prefs().getInt(EndKey) != 0 || completed <= startLevel() || levelNo != completed ||
        completed % globals().showIslandAfterLevels != 0) {
        return false;
    }
    // The start of the last island is a boundary too, so the boundary alone does not mean the end.
    if (prefs().getInt(IslandKey) == LastIsland && checkAndSetUnlockIsland() &&
        IslandStanding::stored().hasEveryPiece()) {
        prefs().setInt(EndKey, 1);
    }
    return true;
}

int AppManager::GetIslandUnlockAtLevel(int islandNo) const {
    const int alreadyUnlocked = std::clamp(prefs().getInt("alreadyUnlockedIsland"), 0, IslandCount);
    return startLevel() + (islandNo - alreadyUnlocked) * levelsPerIsland();
}

bool AppManager::AreAllIslandsCompleted() const {
    const auto [island, piece] = IslandStanding::stored(0);
    const int total = MetaislandDownloader::instance().Totalislands();
    const bool areCompleted = island == total - 1 && piece == LastPiece;
    logInfo("TotalIslands and index check {} {} {}", island, total, piece);
    logInfo("TotalIslands and index check1 {0}", boolText(areCompleted));
    return areCompleted;
}

void AppManager::SetCurrentIslandCompleted(int islandIndex) const {
    logError("SetCurrentIslandCompleted: {}", islandIndex);
    if (isIsland(islandIndex)) {
        prefs().setInt(completedKey(islandIndex), Status::YES);
        prefs().save();
    }
}

bool AppManager::IsCurrentIslandCompleted(int islandIndex) const {
    return isIsland(islandIndex) && prefs().getInt(completedKey(islandIndex)) == Status::YES;
}

}  // namespace pellow
