#pragma once

#include <functional>
#include <map>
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

/// What a browser knows of its levels before it reads any of them.
struct BrowserLevels {
    int count = 0;
    int lastUnlockedLevelNo = 0;
    /// Where the last unlocked level is among the levels; -1 when it is not one of them.
    int lastUnlockedPosition = -1;
    /// The levels from position `first` on, at most `count` of them, in order.
    std::function<std::vector<LevelBrowser>(int first, int count)> read;
};

/// Cuts the levels of a browser into pages, which are numbered from 1. A page's levels are read when it is first asked
/// for, so that a browser at the end of a long campaign reads no more than one at its start.
class LevelPages {
public:
    static constexpr int NoOfLevelsPerPage = 30;

    LevelPages() = default;
    /// `playedLevelNo` is the level that the player comes back from, or 0.
    LevelPages(BrowserLevels levels, int gamePlayMode, int playedLevelNo);

    int noOfPages() const { return noOfPages_; }
    /// The page of the last unlocked level.
    int currentPage() const { return currentPage_; }
    /// The page that is shown first.
    int landingPage() const { return landingPage_; }
    /// A campaign that is not shown in full ends on a page that says so.
    bool isStagesLockedPage(int number) const { return showLastPageText_ && number == noOfPages_; }
    /// Its levels are valid while this object lives.
    LevelPage page(int number) const;

private:
    int pageOrLast(int position) const;
    std::span<const LevelBrowser> levelsOf(int number) const;

    BrowserLevels levels_;
    bool showLastPageText_ = false;
    int noOfPages_ = 0;
    int currentPage_ = 1;
    int landingPage_ = 1;
    /// The pages read so far, by number.
    mutable std::map<int, std::vector<LevelBrowser>> read_;
};

}  // namespace pellow
