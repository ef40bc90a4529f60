#include "ui/levels/LevelPages.h"

#include <algorithm>

#include "model/Codes.h"
#include "model/Constants.h"

namespace pellow {
namespace {

int pagesFor(int levels) {
    return (levels + LevelPages::NoOfLevelsPerPage - 1) / LevelPages::NoOfLevelsPerPage;
}

}  // namespace

bool LevelPage::marks(const LevelBrowser& level, int gamePlayMode) const {
    const bool isOpenChallengeLevel = gamePlayMode == GamePlayMode::DAILY_CHALLENGE && level.isLocked == Status::NO &&
                                      level.status == GameLevelStatus::FREEZE;
    return type == PageType::CURRENT && (level.levelNo == lastUnlockedLevelNo || isOpenChallengeLevel);
}

LevelPages::LevelPages(std::vector<LevelBrowser> levels, int gamePlayMode, int lastUnlockedLevelNo, int playedLevelNo)
    : levelsList_(std::move(levels)), lastUnlockedLevelNo_(lastUnlockedLevelNo) {
    const int count = static_cast<int>(levelsList_.size());
    showLastPageText_ = gamePlayMode == GamePlayMode::NORMAL && count > 0 && count < Constants::MaxNormalGameLevelNo;
    noOfPages_ = pagesFor(count) + (showLastPageText_ ? 1 : 0);

    const auto last = std::ranges::find(levelsList_, lastUnlockedLevelNo, &LevelBrowser::levelNo);
    currentPage_ = pageOrLast(last == levelsList_.end() ? 0 : static_cast<int>(last - levelsList_.begin()) + 1);
    landingPage_ = playedLevelNo > 0 ? pageOrLast(playedLevelNo) : currentPage_;
}

int LevelPages::pageOrLast(int position) const {
    const int page = pagesFor(position);
    return page >= 1 && page <= noOfPages_ ? page : noOfPages_;
}

LevelPage LevelPages::page(int number) const {
    const std::size_t first = std::min<std::size_t>((number - 1) * NoOfLevelsPerPage, levelsList_.size());
    const std::size_t count = std::min<std::size_t>(NoOfLevelsPerPage, levelsList_.size() - first);
    const PageType type = number < currentPage_    ? PageType::UNLOCKED
                          : number == currentPage_ ? PageType::CURRENT
                                                   : PageType::LOCKED;
    return {number, std::span(levelsList_).subspan(first, count), type, lastUnlockedLevelNo_};
}

}  // namespace pellow
