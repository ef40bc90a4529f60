#pragma once

#include <span>
#include <vector>

#include "model/records/Levels.h"

namespace pellow {

enum class PageType { LOCKED, UNLOCKED, CURRENT };

/// One stage of a level browser.
struct LevelPage {
    int stageNo = 0;
    std::span<const LevelBrowser> levels;
    PageType type = PageType::LOCKED;
    int lastUnlockedLevelNo = 0;

    /// Whether this level is the one to play next.
    bool marks(const LevelBrowser& level, int gamePlayMode) const;
};

/// Cuts the levels of a browser into pages, which are numbered from 1.
class LevelPages {
public:
    static constexpr int NoOfLevelsPerPage = 30;

    LevelPages() = default;
    /// `playedLevelNo` is the level that the player comes back from, or 0.
    LevelPages(std::vector<LevelBrowser> levels, int gamePlayMode, int lastUnlockedLevelNo, int playedLevelNo);

    int noOfPages() const { return noOfPages_; }
    /// The page of the last unlocked level.
    int currentPage() const { return currentPage_; }
    /// The page that is shown first.
    int landingPage() const { return landingPage_; }
    /// A campaign that is not shown in full ends on a page that says so.
    bool isStagesLockedPage(int number) const { return showLastPageText_ && number == noOfPages_; }
    /// Its levels are valid while this object is unchanged.
    LevelPage page(int number) const;

private:
    int pageOrLast(int position) const;

    std::vector<LevelBrowser> levelsList_;
    int lastUnlockedLevelNo_ = 1;
    bool showLastPageText_ = false;
    int noOfPages_ = 0;
    int currentPage_ = 1;
    int landingPage_ = 1;
};

}  // namespace pellow
