/*
 * Loads one board at a time for the chosen tab and shows it in a RankingView. loadLeaderboard
 * pushes the loader, marks an answer as awaited and sends the request; getLeaderBoardCallback
 * removes the loader, fills the list and then finds the player's own rank, in the rows or by a
 * second request. Two guards keep stale answers out: request_, renewed for each load, and
 * waitingForResponse_, which is cleared when the player gives up. A failed or empty answer ends in
 * a dialog that closes the screen.
 */
#include "ui/social/TourLB.h"

#include <algorithm>

#include "model/EventBusManager.h"
#include "services/AppManager.h"
#include "ui/kit/Surface.h"
#include "ui/shell/Shell.h"
#include "ui/social/Players.h"
#include "ui/social/RankingView.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

using namespace LeaderBoardTypes;

// Passed with level and stage requests; the tournament request takes no size.
constexpr int BoardSize = 100;

}  // namespace

void TourLB::build() {
    const kit::Page page = kit::page(node(), "Leaderboard");
    page_.emplace(page);
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });

    tabs_ = &kit::tabs(page.body);
    tabs_->node().dockTop(tabs_->node().height(), kit::Gap, kit::Margin);
    tabs_->addTab("onBtnGlobalClick", "Global", [this] { onBtnGlobalClick(); });
    tabs_->addTab("onBtnFriendsClick", "Friends", [this] { onBtnFriendsClick(); });

    // No banner lies under this board, so the player's own row keeps its margin from the window's bottom.
    Node& board =
        page.body.addChild("Ranking").stretch({.top = tabs_->node().height() + 1.5F * kit::Gap, .bottom = kit::Gap});
    ranking_ = &board.add<RankingView>(RankingView::Style{.themed = true, .emptyText = "No times to show yet."});

    // The page, the tabs and the ranking must exist by now, as applyTheme uses all three. The
    // subscription repeats it at each change of theme.
    applyTheme();
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
}

void TourLB::applyTheme() {
    const kit::Surface surface = kit::themedSurface();
    kit::paint(*page_, surface);
    kit::paint(*tabs_, surface);
    ranking_->userLb().applyTheme();
}

void TourLB::Init(const TourLBData& data) {
    data_ = data;
    // Removes the rows of the last opening, which would otherwise stand behind the loader. data_
    // is set before the load, which reads the kind of board from it.
    ranking_->clear();
    loadLeaderboard(GLOBAL);
}

void TourLB::CleanUp() {
    data_.onPop = {};
    // Cuts off requests still under way, so that a late answer cannot fill a screen that has been
    // cleaned up.
    request_.renew();
    ranking_->list().Clear();
}

void TourLB::OnBtnBack() {
    MusicController::playClickEffects();
    // Called before closing, because CleanUp empties this callback.
    data_.onPop();
    close();
}

void TourLB::onLoaderPop() {
    // An answer that still arrives finds the flag down and is dropped.
    waitingForResponse_ = false;
    data_.onPop();
}

void TourLB::onInfoDialogPop() {
    onLoaderPop();
    close();
}

// ---- Tabs

void TourLB::onBtnGlobalClick() {
    MusicController::playClickEffects();
    if (globalFrndType_ != GLOBAL) {
        loadLeaderboard(GLOBAL);
    }
}

void TourLB::onBtnFriendsClick() {
    MusicController::playClickEffects();
    if (!social::isFacebookLoggedIn()) {
        // The current tab's value stays as it is until the sign-in screen has gone; onFbScreenPop
        // then decides.
        social::askForFacebookLogin({whileOpen(), [this](bool) { onFbScreenPop(); }});
    } else if (globalFrndType_ != FRIENDS) {
        loadLeaderboard(FRIENDS);
    }
}

void TourLB::onFbScreenPop() {
    // Asks for the state afresh and ignores the callback's bool. Without a sign-in the tab goes
    // back to Global, and nothing is loaded.
    if (social::isFacebookLoggedIn()) {
        loadLeaderboard(FRIENDS);
    } else {
        selectTab(GLOBAL);
    }
}

void TourLB::selectTab(int tab) {
    globalFrndType_ = tab;
    // The indexes follow the order in which build adds the tabs: Global 0, Friends 1.
    tabs_->select(tab == FRIENDS ? 1 : 0);
}

// ---- Answers

void TourLB::loadLeaderboard(int tab) {
    social::showLoader({whileOpen(), [this](bool) { onLoaderPop(); }});
    selectTab(tab);
    waitingForResponse_ = true;
    // The old owner's answers are cut off before the new one is bound. This and the flag come
    // ahead of the request, so that even an immediate answer is accepted.
    request_.renew();
    const auto answer = social::listAnswer<LeaderBoard>(
        request_, [this](int status, const auto& rows) { getLeaderBoardCallback(status, rows); });

    AppManager& app = AppManager::instance();
    switch (data_.type) {
        case TourLBData::LeaderBoardType::Level:
            app.currentScene(SceneTypes::LEVEL_LEADERBOARD);
            return app.getLevelLeaderBoard(data_.stageLevelId, tab, BoardSize, answer);
        case TourLBData::LeaderBoardType::Stage:
            app.currentScene(SceneTypes::STAGE_LEADERBOARD);
            return app.getStageLeaderBoard(data_.stageLevelId, tab, BoardSize, answer);
        case TourLBData::LeaderBoardType::Tournament:
            return app.getTournamentLeaderBoard(data_.tourId, tab, answer);
    }
}

void TourLB::getLeaderBoardCallback(int status, const std::vector<LeaderBoard>& rows) {
    popScreen(ScreenType::Loader);
    // Reads and clears the flag in one step, so a load accepts one answer; a second one, or one
    // after the player gave up, ends here.
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    // The row may still show the rank from the other tab, and the friends' board does not show it
    // again.
    ranking_->hideOwnRow();
    if (status != Status::YES || rows.empty()) {
        return social::showEmptyAnswer(status, {whileOpen(), [this](bool) { onInfoDialogPop(); }});
    }
    populateLVLeaderBoard(rows);
    if (globalFrndType_ == FRIENDS) {
        return;
    }
    // When the player is among the rows, their rank is already known and the second request is
    // spared.
    if (const auto own = std::ranges::find_if(rows, isOwnRow); own != rows.end()) {
        return getPlayerLeaderBoardRankCallback(Status::YES, &*own);
    }
    const auto onRanked = [this](int result, const std::any& row) {
        // any_cast on a pointer gives null when the result is of another type, and the callback
        // accepts null.
        getPlayerLeaderBoardRankCallback(result, std::any_cast<LeaderBoard>(&row));
    };
    // Bound to the same owner as the rows, so changing tabs drops this answer too.
    AppManager::instance().getMyLeaderBoardRankTour(data_.tourId, globalFrndType_, {request_, onRanked});
}

void TourLB::populateLVLeaderBoard(const std::vector<LeaderBoard>& rows) {
    std::vector<ListViewItemDesc> items;
    for (const LeaderBoard& row : rows) {
        items.push_back(rankingRow(row, rankedTimeText(row.score)));
        // rankingRow has filled in the flag; this board shows its rows without one.
        items.back().flagSprite.clear();
    }
    ranking_->show(items, {*this, social::clickProfile});
}

void TourLB::getPlayerLeaderBoardRankCallback(int status, const LeaderBoard* row) {
    // On failure or a null row the own row stays hidden, as getLeaderBoardCallback left it.
    if (status == Status::YES && row) {
        ranking_->showOwnRow(row->rank, rankedTimeText(row->score));
    }
}

}  // namespace pellow
