/*
 * Works out from the number of levels and the last unlocked one how many pages there are, which is
 * current and which is shown first. Levels are fetched through the read callback when page first
 * asks for them, and kept for later calls.
 */
#include "ui/levels/LevelPages.h"

#include <algorithm>

#include "model/Codes.h"
#include "model/Constants.h"

namespace pellow {
namespace {

// Rounds up: 61 levels need 3 pages, 30 need 1 and none need 0.
int pagesFor(int levels) {
    return (levels + LevelPages::NoOfLevelsPerPage - 1) / LevelPages::NoOfLevelsPerPage;
}

}  // namespace

bool LevelPage::marks(const LevelBrowser& level, int gamePlayMode) const {
    const bool isOpenChallengeLevel = gamePlayMode == GamePlayMode::DAILY_CHALLENGE && level.isLocked == Status::NO &&
                                      level.status == GameLevelStatus::FREEZE;
    return type == PageType::CURRENT && (level.levelNo == lastUnlockedLevelNo || isOpenChallengeLevel);
}

LevelPages::LevelPages(BrowserLevels levels, int gamePlayMode, int playedLevelNo) : levels_(std::move(levels)) {
    const int count = std::max(levels_.count, 0);
    showLastPageText_ = gamePlayMode == GamePlayMode::NORMAL && count > 0 && count < Constants::MaxNormalGameLevelNo;
    noOfPages_ = pagesFor(count) + (showLastPageText_ ? 1 : 0);

    const int position = levels_.lastUnlockedPosition;
    // Positions count from 0 but pageOrLast counts from 1: position 30 is passed as 31 and gives
    // page 2. An unknown position is passed as 0, which gives the last page.
    currentPage_ = pageOrLast(position >= 0 && position < count ? position + 1 : 0);
    landingPage_ = playedLevelNo > 0 ? pageOrLast(playedLevelNo) : currentPage_;
}

int LevelPages::pageOrLast(int position) const {
    const int page = pagesFor(position);
    return page >= 1 && page <= noOfPages_ ? page : noOfPages_;
}

std::span<const LevelBrowser> LevelPages::levelsOf(int number) const {
    const int first = (number - 1) * NoOfLevelsPerPage;
    if (number < 1 || first >= levels_.count || !levels_.read) {
        return {};
    }
    if (const auto known = read_.find(number); known != read_.end()) {
        return known->second;
    }
    // A map leaves its entries in place as others are added, so spans handed out earlier stay
    // valid.
    return read_.emplace(number, levels_.read(first, std::min(NoOfLevelsPerPage, levels_.count - first))).first->second;
}

LevelPage LevelPages::page(int number) const {
    const PageType type = number < currentPage_    ? PageType::UNLOCKED
                          : number == currentPage_ ? PageType::CURRENT
                                                   : PageType::LOCKED;
    return {number, levelsOf(number), type, levels_.lastUnlockedLevelNo};
}

}  // namespace pellow
