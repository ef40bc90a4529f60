/*
 * Shows one ranking at a time and loads another when its tab is tapped. A tap runs through
 * onTabClick to loadLeaderboard, whose answer reaches getLeaderboardCallback; that sorts and shows
 * the rows, then finds the player's own rank in them or by a second request. Three tab numbers are
 * kept apart: globalFrndType_ is on show, currentCalledLBType_ is being loaded, and
 * highlightedType_ is lit. Until a first answer has succeeded, giving up the wait closes the whole
 * screen.
 */
#include "ui/social/NormalLeaderBoard.h"

#include <algorithm>

#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/social/Rankings.h"
#include "ui/shell/Shell.h"
#include "ui/social/Players.h"
#include "ui/social/Podium.h"
#include "ui/social/RankingView.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

using namespace LeaderBoardTypes;

struct Tab {
    int type;
    const char* handler;
    const char* icon;
    const char* caption;
    /// Lights up when it is asked for, and not only once its rows have come.
    bool isTopTab;
};

constexpr Tab Tabs[] = {
    {GROUP, "onBtnGroupClick", "military_tech", "League", true},
    {COUNTRY, "onBtnCountryClick", "", "", true},
    {GLOBAL, "onBtnGlobalClick", "language", "Global", true},
    {FRIENDS, "onBtnFriendsClick", "group", "Friends", false},
    {WEEKLY, "onBtnWeeklyClick", "date_range", "Weekly", false},
    {MONTHLY, "onBtnMonthlyClick", "calendar_today", "Monthly", false},
};

constexpr float TabsHeight = 150;
/// The plate of Home's selected tab stands out of the bar.
constexpr float TabBarRoom = kit::TabBarHeight + kit::TabRise;

// A type without a tab gives the size of the table, 6. loadLeaderboard reads the table at this
// index, so it needs a type that is listed.
int indexOf(int type) {
    return static_cast<int>(std::ranges::find(Tabs, type, &Tab::type) - std::begin(Tabs));
}

}  // namespace

void NormalLeaderBoard::build() {
    const kit::Page page = kit::page(node(), "Leaderboard");
    body_ = &page.body;
    back_ = &kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); }).node();
    buildTabs();
    Node& board = body_->addChild("Ranking").stretch({.top = TabsHeight + 1.5F * kit::Gap});
    ranking_ = &board.add<RankingView>(
        RankingView::Style{.podium = true, .emptyText = "Nobody else is on this board yet.", .countsOthers = true});
}

void NormalLeaderBoard::buildTabs() {
    tabs_ = &kit::tabs(*body_);
    tabs_->node().dockTop(TabsHeight, kit::Gap, kit::Margin);
    for (const Tab& tab : Tabs) {
        // The reference to the tab stays good after the loop, because the table lives as long as
        // the program.
        Button& button = tabs_->addTab(tab.handler, tab.caption, [this, &tab] { onTabClick(tab.type); });
        Text& caption = button.node().getInChildren<Text>()->setSize(kit::TextSize::Caption);
        caption.node().dockBottom(44, 10, 6);
        Icon& icon = kit::icon(button.node(), tab.icon, 60);
        icon.node().place(Anchor::Top, {0, -16});
        LBTypeButtons_.push_back(&button);
        // This tab's flag and caption are blank in the table and are set by showOwnCountry at each
        // opening.
        if (tab.type == COUNTRY) {
            tabFlagImage_ = &icon;
            countryText_ = &caption;
        }
    }
}

void NormalLeaderBoard::Init(const NormalLBData& data) {
    OnPop_ = data.onPop;
    body_->stretch({.top = kit::HeaderHeight, .bottom = data.fromHome ? TabBarRoom : 0});
    back_->setActive(!data.fromHome);
    // Cleared before the load below, so that closing the first loader leaves the screen even if an
    // earlier visit had shown rows.
    isOneTimeLoaded_ = false;
    setCurrentLBBtn(0);
    ranking_->clear();
    showOwnCountry();
    // So that the board holds the player's present count.
    AppManager::instance().saveUserProfile(globals().userProfile, UserUpdateEndPoint::LB);
    loadLeaderboard(GROUP);
}

void NormalLeaderBoard::CleanUp() {
    OnPop_ = {};
    // An answer still on its way to a closed screen is dropped with its owner.
    request_.renew();
    ranking_->list().Clear();
}

void NormalLeaderBoard::OnBtnBack() {
    MusicController::playClickEffects();
    leave();
}

void NormalLeaderBoard::leave() {
    // Called before the closing, because CleanUp empties OnPop_.
    OnPop_(true);
    close();
}

// An answer that comes after this is ignored. Once a board has been shown, the player stays on it;
// before that there is nothing to stay for, and the screen closes.
void NormalLeaderBoard::stopWaiting() {
    waitingForResponse_ = false;
    if (!isOneTimeLoaded_) {
        leave();
    }
}

// ---- Tabs

void NormalLeaderBoard::onTabClick(int tab) {
    MusicController::playClickEffects();
    ApplyTopTabSprites(highlightedType_);  // The strip has lit the tab by itself.
    if (tab == FRIENDS && !social::isFacebookLoggedIn()) {
        social::askForFacebookLogin({whileOpen(), [this](bool) { onFbScreenPop(); }});
    } else if (tab != globalFrndType_) {
        loadLeaderboard(tab);
    }
}

// The dialog's own result is not used; the login state is asked for again. Without a login the
// shown board stays as it was.
void NormalLeaderBoard::onFbScreenPop() {
    if (social::isFacebookLoggedIn()) {
        loadLeaderboard(FRIENDS);
    }
}

void NormalLeaderBoard::showOwnCountry() {
    const std::string code = countryCode(globals().userProfile->country);
    tabFlagImage_->setIcon(kit::flag(code));
    countryText_->setText(code.empty() ? "Country" : code);
}

void NormalLeaderBoard::ApplyTopTabSprites(int selectedLbType) {
    highlightedType_ = selectedLbType;
    tabs_->select(indexOf(selectedLbType));
}

void NormalLeaderBoard::setCurrentLBBtn(int tab) {
    globalFrndType_ = tab;
    // The caller may pass this very field. The tab is taken by value, so clearing the field does
    // not change it.
    currentCalledLBType_ = 0;
    for (int index = 0; index < std::ssize(Tabs); ++index) {
        LBTypeButtons_[index]->setInteractable(Tabs[index].type != tab);
    }
    ApplyTopTabSprites(tab);
}

// ---- Answers

void NormalLeaderBoard::loadLeaderboard(int tab) {
    social::showLoader({whileOpen(), [this](bool) { stopWaiting(); }});
    currentCalledLBType_ = tab;
    if (Tabs[indexOf(tab)].isTopTab) {
        ApplyTopTabSprites(tab);
    }
    // Set before the request, with a fresh owner, so that even an answer given at once is
    // accepted.
    waitingForResponse_ = true;
    request_.renew();
    Rankings::FetchLBDataFromFirebase(
        tab, {request_, [this](int status, const auto& rows) { getLeaderboardCallback(status, rows); }});
}

void NormalLeaderBoard::getLeaderboardCallback(int status, std::vector<LeaderBoard> rows) {
    popScreen(ScreenType::Loader);
    // Taking the flag and clearing it in one step lets a single answer through for each load.
    // testLBCalbakc passes here too, so its rows show only while an answer is awaited.
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    ranking_->hideOwnRow();
    // A failure hides the player's own row but leaves the list and globalFrndType_ alone. Closing
    // the dialog then decides, through stopWaiting, whether the screen stays.
    if (status != Status::YES) {
        return social::showConnectivityError({whileOpen(), [this](bool) { stopWaiting(); }});
    }
    // Comes before the rows are filled, since both populateLVLeaderBoard and the request for the
    // own rank go by globalFrndType_.
    setCurrentLBBtn(currentCalledLBType_);
    isOneTimeLoaded_ = true;
    if (const auto own = populateLVLeaderBoard(std::move(rows))) {
        return getMyLeaderBoardRankCallback(Status::YES, own);
    }
    Rankings::FetchOwnRank(globalFrndType_, {request_, [this](int result, const auto& row) {
                                                 getMyLeaderBoardRankCallback(result, row);
                                             }});
}

std::optional<LeaderBoard> NormalLeaderBoard::populateLVLeaderBoard(std::vector<LeaderBoard> rows) {
    // Highest score first, with equal scores in the order they came: 50, 70a, 70b becomes 70a,
    // 70b, 50.
    std::ranges::stable_sort(rows, std::greater{}, &LeaderBoard::score);
    std::optional<LeaderBoard> own;
    std::vector<ListViewItemDesc> items;
    for (LeaderBoard& row : rows) {
        if (globalFrndType_ == COUNTRY) {
            row.country = globals().userProfile->country;
        }
        // The number of items so far is the row's place, counted from 0. A player on the podium is
        // therefore not reported, and the caller asks for the rank separately.
        if (items.size() >= Podium::Places && isOwnRow(row)) {
            own = row;
        }
        items.push_back(rankingRow(row, std::to_string(row.score)));
    }
    ranking_->show(items);
    return own;
}

void NormalLeaderBoard::getMyLeaderBoardRankCallback(int status, const std::optional<LeaderBoard>& row) {
    if (status == Status::YES && row) {
        // The rank comes from the board, but the count from the profile on the device, so the two
        // may be of different age. Without a row the own row stays hidden.
        ranking_->showOwnRow(row->rank, std::to_string(globals().userProfile->normalGameLevelsCompleted));
    }
}

void NormalLeaderBoard::testLBCalbakc() {
    constexpr int Count = 40;
    std::vector<LeaderBoard> rows;
    for (int rank = 1; rank <= Count; ++rank) {
        rows.push_back({.userId = fmt::format("sample{}", rank),
                        .firstName = fmt::format("Player {}", rank),
                        .avatar = std::to_string(rank % kit::Avatar::Count),
                        .score = 10 * (Count + 1 - rank),
                        .rank = rank});
    }
    getLeaderboardCallback(Status::YES, std::move(rows));
}

}  // namespace pellow
