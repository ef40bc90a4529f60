/*
 * Shows the stages as pages of a pager, with a small set of cells that are refilled as the pages
 * scroll. Each scroll first releases the cells that have left the view, then fills the pages that
 * have entered it, and finally settles the banner on the nearest page. A jump holds that last step
 * back until its timer has run out. Page numbers start at 1 here and at 0 in the pager, hence the
 * conversions by one.
 */
#include "ui/levels/ESLevelsUIManager.h"

#include "base/Log.h"
#include "engine/scene/Viewport.h"
#include "ui/levels/LevelsPage.h"

namespace pellow {
namespace {

constexpr Seconds jumpTweenTime = 0.25s;

}  // namespace

void ESLevelsUIManager::showPages() {
    measurePageWidth();
    pager().setPageCount(pages().noOfPages());
    pager().showPage(pages().landingPage() - 1);
    pager().onScroll.connect(*this, [this] { onScrolled(); });
    // Called once by hand, so that the first cells are filled without waiting for the player to
    // scroll.
    onScrolled();
}

void ESLevelsUIManager::measurePageWidth() {
    node().layoutNow();
    // The width has to be real before any page is shown: at width 0 every page would start at
    // scroll 0 and isInView would accept them all.
    if (const float width = pager().viewLength(); width < 1) {
        logWarning("ESLevelsUIManager: scroller width measured as {}, falling back to 1080.", width);
        pager().node().setWidth(Viewport::ReferenceSize.x);
    }
}

void ESLevelsUIManager::jumpToPage(int pageNo) {
    jump_.stop();
    // Started before the pager moves, so that onScrolled already finds the jump running. When the
    // time is up, the banner follows the page actually reached, which may differ from the one
    // asked for.
    jump_ = after(jumpTweenTime, [this] { onPageSettled(pager().page() + 1); });
    pager().showPage(pageNo - 1, jumpTweenTime);
    onPageSettled(pageNo);
}

void ESLevelsUIManager::onScrolled() {
    // Releasing comes before filling, so a cell that has just left the view can be reused in the
    // same pass. A cell that is already idle stays idle.
    for (LevelsPage* cell : cells_) {
        cell->node().setActive(cell->node().active() && isInView(cell->stageNo()));
    }
    const int nearest = pager().page() + 1;
    // At width 1080 and scroll 1200 the nearest page is 2. Page 1 is 1200 away and out of view,
    // while pages 2 and 3 are 120 and 960 away and get cells.
    for (int pageNo = std::max(nearest - 1, 1); pageNo <= std::min(nearest + 1, pages().noOfPages()); ++pageNo) {
        if (isInView(pageNo)) {
            GetCellView(pageNo);
        }
    }
    if (!jump_.running()) {
        onPageSettled(nearest);
    }
}

void ESLevelsUIManager::GetCellView(int pageNo) {
    // The locked page has a node of its own, built once on first sight and kept out of the cells
    // that are recycled.
    if (pages().isStagesLockedPage(pageNo)) {
        if (!stagesLockedCell_) {
            stagesLockedCell_ = &pager().addPage(pageNo - 1).setName("StagesLocked");
            buildStagesLockedPage(*stagesLockedCell_);
        }
        return;
    }
    // An idle cell still remembers its last stage, so the number alone does not prove that the
    // page is showing.
    const auto showsIt = [&](const LevelsPage* cell) { return cell->node().active() && cell->stageNo() == pageNo; };
    if (std::ranges::none_of(cells_, showsIt)) {
        LevelsPage& cell = freeCell();
        pager().placePage(cell.node().setActive(true).setName("Stage " + std::to_string(pageNo)), pageNo - 1);
        cell.SetData(pages().page(pageNo));
    }
}

LevelsPage& ESLevelsUIManager::freeCell() {
    const auto idle = std::ranges::find_if(cells_, [](const LevelsPage* cell) { return !cell->node().active(); });
    if (idle != cells_.end()) {
        return **idle;
    }
    auto& cell = pager().addPage(0).add<LevelsPage>(BrowserKind::Scroller,
                                                    [this](int stageNo) { openStageLeaderboard(stageNo); });
    // Set once for good, because a cell is active only while its page is in view.
    cell.setInView(true);
    return *cells_.emplace_back(&cell);
}

void ESLevelsUIManager::onPageSettled(int pageNo) {
    // Scrolling calls this again and again; the check keeps showStage to real changes of page.
    if (pageNo != currentStage()) {
        showStage(pageNo);
    }
}

}  // namespace pellow
