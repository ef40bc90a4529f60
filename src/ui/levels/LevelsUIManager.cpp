/*
 * Shows the levels as pages side by side, one stage at a time, and builds them bit by bit.
 * showPages adds an empty container for each page and fills the landing page at once; a routine
 * then fills one more every quarter of a second until pendingScreensList_ is empty. Scrolling
 * decides which containers are active and, in the campaign, which stage is current. Three pulsing
 * dots stand in for a stage that is not built yet.
 */
#include "ui/levels/LevelsUIManager.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/records/Social.h"
#include "ui/kit/TimeText.h"
#include "ui/levels/LevelsPage.h"
#include "ui/shell/Shell.h"
#include "ui/social/ListviewItem.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

constexpr Seconds PageInterval = 0.25s;
constexpr Seconds GlideTime = 0.4s;
constexpr float LastPageY = 75;

constexpr int DotCount = 3;
constexpr Seconds PulseTime = 0.7s;
constexpr Seconds addDelay = 0.35s;
/// The scale and the opacity of a dot between two pulses.
constexpr float FaintDot = 0.2F;

}  // namespace

void LevelsUIManager::showPages() {
    // Has to come first: filling the landing page may already switch the loader off, which needs
    // its panel.
    buildScreenLoader();
    for (int pageNo = 1; pageNo <= pages().noOfPages(); ++pageNo) {
        pageContainers_.push_back(&pager().addPage(pageNo - 1).setName(std::to_string(pageNo)));
        pendingScreensList_.insert(pageNo);
    }
    pager().showPage(pages().landingPage() - 1);
    populateLevelsPage(pages().landingPage());
    pager().onScroll.connect(*this, [this] { onScrolled(); });
    // Run once by hand, so that the containers out of view are switched off before the player
    // scrolls.
    onScrolled();
    start(startCreatingPages());
}

void LevelsUIManager::jumpToPage(int pageNo) {
    pager().showPage(pageNo - 1, GlideTime);
}

void LevelsUIManager::populateLevelsPage(int pageNo) {
    // Taking the number off the list is also the check that a page is filled no more than once.
    if (pendingScreensList_.erase(pageNo) == 0) {
        logError("Page Container for Page {} is Null", pageNo);
        return;
    }
    Node& container = *pageContainers_[pageNo - 1];
    if (pages().isStagesLockedPage(pageNo)) {
        buildStagesLockedPage(container.addChild("LastPage").setY(LastPageY));
    } else {
        auto& page = container.spawn<LevelsPage>("LevelsPage", BrowserKind::Paged,
                                                 [this](int stageNo) { openStageLeaderboard(stageNo); });
        page.SetData(pages().page(pageNo));
        page.setInView(isInView(pageNo));
    }
    newPageFilled(pageNo);
}

void LevelsUIManager::newPageFilled(int pageNo) {
    if (pageNo == currentStage()) {
        showScreenLoader(false);
    }
}

Routine LevelsUIManager::startCreatingPages() {
    while (!pendingScreensList_.empty()) {
        co_await wait(PageInterval);
        // Chosen after the wait, so that a stage the player has just turned to can go first.
        populateLevelsPage(nextPageToBuild());
    }
}

int LevelsUIManager::nextPageToBuild() {
    const int landingPage = pages().landingPage();
    // Until the player leaves the landing page, pages are built outwards from it: from 5 of 8 come
    // 4, 6, 3, 7, 2, 8 and 1. After that, even if the player returns, the current stage goes first
    // and then the lowest number.
    useList_ = useList_ || currentStage() != landingPage;
    if (useList_) {
        return pendingScreensList_.contains(currentStage()) ? currentStage() : *pendingScreensList_.begin();
    }
    // Of two that are equally near, this gives the left one.
    return std::ranges::min(pendingScreensList_, {}, [&](int pageNo) { return std::abs(pageNo - landingPage); });
}

void LevelsUIManager::onScrolled() {
    for (int pageNo = 1; pageNo <= std::ssize(pageContainers_); ++pageNo) {
        Node& container = pageContainers_[pageNo - 1]->setActive(isInView(pageNo));
        if (auto* page = container.getInChildren<LevelsPage>()) {
            page->setInView(container.active());
        }
    }
    const int pageNo = pager().page() + 1;
    // During a glide a neighbour still shows, so the page is not at rest. The exchange stands last
    // in the condition below, so that pageAtRest_ changes only for a page at rest and each stop
    // selects its page once.
    const bool atRest = !isInView(pageNo - 1) && !isInView(pageNo + 1);
    if (atRest && playMode() == GamePlayMode::NORMAL && std::exchange(pageAtRest_, pageNo) != pageNo) {
        onPageSelect(pageNo);
    }
}

void LevelsUIManager::onPageSelect(int pageNo) {
    // A rank still on its way belongs to the stage being left, so its answer is to be ignored.
    isLBRespPending_ = false;
    showStage(pageNo);
    showScreenLoader(!isPageBuilt(pageNo));
}

void LevelsUIManager::buildScreenLoader() {
    screenLoaderPanel_ = &kit::row(node(), 60).setName("ScreenLoader").setActive(false);
    for (int i = 0; i < DotCount; ++i) {
        screenLoaderPanel_->spawn<Box>("Dot", kit::Blue.face, Box::Round).node().setSize({60, 60});
    }
}

void LevelsUIManager::showScreenLoader(bool show) {
    // Showing the loader again must not start its pulses over.
    if (screenLoaderPanel_->active() == show) {
        return;
    }
    screenLoaderPanel_->setActive(show);
    for (int i = 0; i < DotCount; ++i) {
        Node& dot = screenLoaderPanel_->child(i);
        const auto pulse = [&dot](float strength) { dot.setScale(strength).setAlpha(strength); };
        cancelTweens(dot);
        pulse(FaintDot);
        if (show) {
            // The dots start 0, 0.35 and 0.7 seconds in, so the pulse runs along the row.
            tween(dot).value(FaintDot, 1, PulseTime, pulse).delay(i * addDelay).yoyo();
        }
    }
}

void LevelsUIManager::awaitStageRank() {
    isLBRespPending_ = true;
    currentStageLB_ = currentStage();
}

void LevelsUIManager::getMyLeaderBoardRankCallback(int status, const LeaderBoard* row) {
    // The first answer ends the wait, even a failed one. Its row is shown only if the player is
    // still on the stage that was current when the wait began.
    if (std::exchange(isLBRespPending_, false) && status == Constants::Success && row &&
        currentStage() == currentStageLB_) {
        populateUserLBData(*row);
    }
}

void LevelsUIManager::populateUserLBData(const LeaderBoard& row) {
    userRankData().onLeftBtnClick = {*this, social::clickProfile};
    userRankData().fillOwnRank(row.rank, kit::timeText(row.score));
    userRankData().node().setOffset({0, kit::BannerHeight + kit::Gap});
}

std::string LevelsUIManager::MyCustomFormat(double number) {
    // Works in whole cents, so rounding carries over: 3.999 becomes 400 cents and shows no
    // decimals, while 12.5 ends in .50. A number that rounds to 0 cents, such as -0.001, gets no
    // minus sign.
    const std::int64_t cents = roundToInt64(std::abs(number) * 100);
    const std::string whole = (number < 0 && cents > 0 ? "-" : "") + groupedText(cents / 100);
    return cents % 100 == 0 ? whole : fmt::format("{}.{:02}", whole, cents % 100);
}

}  // namespace pellow
