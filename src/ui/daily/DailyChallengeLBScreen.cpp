/*
 * Shows the ranking of a daily challenge, with tabs for the audience and the skill level. Init and
 * the tabs set what is wanted and call loadLeaderboard, which puts up a loader and asks for the
 * rows. The answer either fills the ranking or returns the tabs to the confirmed choice and
 * reports the failure. When the player is not among the rows, a second request fetches the own
 * rank. Both requests belong to `request_`, so a new load or the closing of the screen drops their
 * answers.
 */
#include "ui/daily/DailyChallengeLBScreen.h"

#include <algorithm>

#include "model/Globals.h"
#include "services/AppManager.h"
#include "store/DatabaseManager.h"
#include "ui/shell/Shell.h"
#include "ui/social/Players.h"
#include "ui/social/RankingView.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

using namespace LeaderBoardTypes;

struct Skill {
    int level;
    std::string name;
};

// The order matters: getCurrentSkillLevelButton answers a position in this table, and build adds
// the tabs in the same order, so the position also serves as the tab's index.
const Skill Skills[] = {{SkillLevel::ROOKIE, "Rookie"},
                        {SkillLevel::INTERN, "Intern"},
                        {SkillLevel::PRO, "Pro"},
                        {SkillLevel::MASTER, "Master"}};

/// An unknown level counts as the first.
int getCurrentSkillLevelButton(int skillLevel) {
    const auto index = std::ranges::find(Skills, skillLevel, &Skill::level) - std::begin(Skills);
    return index < std::ssize(Skills) ? static_cast<int>(index) : 0;
}

/// The analytics name of a kind of board.
std::string LBTitle(int leaderBoardType) {
    switch (leaderBoardType) {
        case DailyLeaderBoardTypes::DAILY:
            return "DC_D_LB";
        case DailyLeaderBoardTypes::LASTWEEK:
            return "DC_LW_LB";
        default:
            return "DC_W_LB";
    }
}

/// One without an id when today's is not stored.
DailyChallengeDef todaysChallenge() {
    return DatabaseManager::instance()
        .GetDailyChallengeById_Firestore(DateTime::now().format("yyyy-MM-dd"))
        .value_or(DailyChallengeDef{});
}

}  // namespace

void DailyChallengeLBScreen::build() {
    const kit::Page page = kit::page(node(), "");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    topTitle_ = &page.title.setSize(kit::TextSize::Heading);
    topTitle_->node().dockTop(84, 34, kit::Margin + kit::Target);
    dayText_ = &kit::label(page.header.node(), "", kit::TextSize::Small, kit::QuietText);
    dayText_->node().dockBottom(56, 28, kit::Margin + kit::Target);

    constexpr float TabsStep = kit::TabsHeight + 12;
    audienceTabs_ = &kit::tabs(page.body);
    audienceTabs_->node().dockTop(kit::TabsHeight, kit::Gap, kit::Margin);
    audienceTabs_->addTab("onBtnGlobalClick", "Global", [this] { onBtnGlobalClick(); });
    audienceTabs_->addTab("onBtnFriendsClick", "Friends", [this] { onBtnFriendsClick(); });

    skillLevelButtons_ = &kit::tabs(page.body);
    skillLevelButtons_->node().dockTop(kit::TabsHeight, kit::Gap + TabsStep, kit::Margin);
    for (const Skill& skill : Skills) {
        // Capturing `skill` by reference is fine here, because Skills lives as long as the
        // program.
        skillLevelButtons_->addTab("Btn" + skill.name, skill.name, [this, &skill] { onSkillClick(skill.level); });
    }

    Node& board = page.body.addChild("Ranking").stretch({.top = kit::Gap + 2 * TabsStep});
    ranking_ = &board.add<RankingView>(
        RankingView::Style{.podium = true, .emptyText = "Nobody else is on this board yet.", .countsOthers = true});
}

void DailyChallengeLBScreen::Init(const DailyChallengeLBData& data) {
    OnPop_ = data.onPop;
    leaderBoardType_ = data.leaderBoardType;
    // An empty id asks for today's challenge. If that is not stored either, the id stays empty and
    // the day's text below is blank.
    dailyChallengeLb_ = data.dailyChallengeLbId.challengeId.empty() ? todaysChallenge() : data.dailyChallengeLbId;
    // A negative level stands for the player's own, which is read from the profile, so the profile
    // must exist by then.
    currentskillType_ = data.dailyChlngSkillLevel < 0 ? globals().userProfile->skillLevel : data.dailyChlngSkillLevel;
    currentCalledLBType_ = GLOBAL;
    oneTimeLoaded_ = false;

    topTitle_->setText(leaderBoardType_ == DailyLeaderBoardTypes::DAILY ? "Daily Leaderboard" : "Weekly Leaderboard");
    const auto day = DateTime::parse(dailyChallengeLb_.challengeId);
    dayText_->setText(day ? day->format("dddd, d MMMM") : "");
    ranking_->clear();
    loadLeaderboard();
}

void DailyChallengeLBScreen::CleanUp() {
    OnPop_ = {};
    // Answers still on their way would otherwise fill the ranking of a closed screen.
    request_.renew();
    ranking_->list().Clear();
}

void DailyChallengeLBScreen::OnBtnBack() {
    MusicController::playClickEffects();
    leave();
}

void DailyChallengeLBScreen::leave() {
    // Told before closing, while OnPop_ is still set; CleanUp empties it.
    OnPop_();
    close();
}

Callback<bool> DailyChallengeLBScreen::leaverUntilLoaded() {
    return {whileOpen(), [this](bool) {
                // Once a board has loaded, dismissing the loader or the error of a later load
                // leaves the screen open.
                if (!oneTimeLoaded_) {
                    leave();
                }
            }};
}

// ---- Tabs

void DailyChallengeLBScreen::onBtnGlobalClick() {
    MusicController::playClickEffects();
    // Compared with the confirmed tab, not the one last asked for.
    if (leaderBoardTypeFriendGlobal_ != GLOBAL) {
        currentCalledLBType_ = GLOBAL;
        loadLeaderboard();
    }
}

void DailyChallengeLBScreen::onBtnFriendsClick() {
    MusicController::playClickEffects();
    if (leaderBoardTypeFriendGlobal_ == FRIENDS) {
        return;
    }
    if (social::isFacebookLoggedIn()) {
        return onFbScreenPop();
    }
    // The audience has not changed yet, so this selects the current tab again while the login is
    // asked for. Only onFbScreenPop switches to the friends, and only if the login succeeded.
    showTabs();
    social::askForFacebookLogin({whileOpen(), [this](bool) { onFbScreenPop(); }});
}

void DailyChallengeLBScreen::onFbScreenPop() {
    if (social::isFacebookLoggedIn()) {
        currentCalledLBType_ = FRIENDS;
        loadLeaderboard();
    }
}

void DailyChallengeLBScreen::onSkillClick(int skillLevel) {
    MusicController::playClickEffects();
    if (currentlySelectedSkillLevel_ != skillLevel) {
        currentskillType_ = skillLevel;
        loadLeaderboard();
    }
}

void DailyChallengeLBScreen::showTabs() {
    audienceTabs_->select(currentCalledLBType_ == FRIENDS ? 1 : 0);
    skillLevelButtons_->select(getCurrentSkillLevelButton(currentskillType_));
}

void DailyChallengeLBScreen::updateBtnsUI() {
    leaderBoardTypeFriendGlobal_ = currentCalledLBType_;
    currentlySelectedSkillLevel_ = currentskillType_;
    for (const auto& tab : skillLevelButtons_->node().children()) {
        tab->get<Button>()->setInteractable(tab->siblingIndex() != getCurrentSkillLevelButton(currentskillType_));
    }
}

// ---- Answers

void DailyChallengeLBScreen::loadLeaderboard() {
    showTabs();
    // The loader goes up before the request, because the answer's callback is what takes it down.
    social::showLoader(leaverUntilLoaded());
    // Renewed before the call, since renewing afterwards would drop this very request.
    request_.renew();
    AppManager::instance().getDailyChallengeLeaderBoard_Firestore(
        dailyChallengeLb_,
        {request_, [this](int status, const auto& rows) { getDailyLeaderBoardCallback(status, rows); }});
}

void DailyChallengeLBScreen::getDailyLeaderBoardCallback(int status, std::vector<LeaderBoard> rows) {
    popScreen(ScreenType::Loader);
    ranking_->hideOwnRow();
    if (status != Status::YES) {
        // The wanted values go back to the confirmed ones, so that the tabs do not point at a
        // board that failed to load.
        currentCalledLBType_ = leaderBoardTypeFriendGlobal_;
        currentskillType_ = currentlySelectedSkillLevel_;
        showTabs();
        return social::showConnectivityError(leaverUntilLoaded());
    }
    oneTimeLoaded_ = true;
    logEvent();
    // A row found on the board already holds rank and time, which saves the second request. It
    // takes the same path as a fetched one.
    if (const auto own = populateLVDailyChallengesLB(std::move(rows))) {
        return getMyLeaderBoardRankCallback(Status::YES, own);
    }
    AppManager::instance().getMyDailyChlngLeaderBoardRank_Firestore(
        dailyChallengeLb_,
        {request_, [this](int result, const auto& row) { getMyLeaderBoardRankCallback(result, row); }});
}

std::optional<LeaderBoard> DailyChallengeLBScreen::populateLVDailyChallengesLB(std::vector<LeaderBoard> rows) {
    AppManager::instance().currentScene(SceneTypes::DAILY_CHALLENGE_LEADERBOARD);
    // The rows are put in rank order here, whatever order they came in; equal ranks keep the order
    // of the answer.
    std::ranges::stable_sort(rows, {}, &LeaderBoard::rank);
    const auto own = std::ranges::find_if(rows, isOwnRow);
    if (own != rows.end()) {
        // A score document holds no avatar, but the player's own is known.
        own->avatar = globals().userProfile->avatar;
        if (!social::isFacebookLoggedIn()) {
            own->firstName = "You";
        }
    }
    std::vector<ListViewItemDesc> items;
    for (const LeaderBoard& row : rows) {
        items.push_back(rankingRow(row, rankedTimeText(row.score)));
    }
    ranking_->show(items);
    // `own` points into the local `rows`, so the row is copied out before they go.
    return own == rows.end() ? std::nullopt : std::optional(*own);
}

void DailyChallengeLBScreen::getMyLeaderBoardRankCallback(int status, const std::optional<LeaderBoard>& row) {
    // Without an own rank the own row simply stays hidden, as the board's answer left it; the
    // board itself remains.
    if (status == Status::YES && row) {
        ranking_->showOwnRow(row->rank, rankedTimeText(row->score));
    }
}

void DailyChallengeLBScreen::logEvent() const {
    // Reached once for each board that loads, including those loaded by changing a tab, but not
    // for failures.
    if (globals().isFirebaseInit) {
        const AnalyticsParameters parameters{{"Type", LBTitle(leaderBoardType_)}, {"Skill", currentskillType_}};
        AppManager::instance().logAnalyticsEvents("DC_LB", parameters);
    }
}

}  // namespace pellow
