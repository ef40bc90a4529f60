/*
 * Requests the player's own ranks, shows moving dots or rolling numbers while they are awaited,
 * and then puts the ranks in their place. Each request calls startRanksAnimation first; its
 * callback, owned by requests_, stops the animation, fills the rows and calls onTopRank_ for a
 * rank up to 5. A failed or incomplete answer leaves the rows and the animation as they are, so
 * ending the wait is then up to a caller of stopRanksAnimation.
 */
#include "ui/completion/RankPanel.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/levels/RunningLevel.h"
#include "ui/completion/LoaderDots.h"
#include "ui/completion/Parts.h"

namespace pellow {
namespace {

constexpr int LastCelebratedRank = 5;
constexpr Seconds SecondLoaderDelay = 0.4s;
constexpr int StartCount1 = 2000;
constexpr int StartCount2 = 3000;
constexpr int EndCount = 9000;
constexpr int CountStep = 1117;

int rollOn(int count, int start) {
    // From 2000 the steps lead to 8702; the next would be 9819, over 9000, so the count begins
    // again at 2000.
    return count + CountStep > EndCount ? start : count + CountStep;
}

}  // namespace

void RankPanel::onCreate() {
    node().setActive(false).add<Stack>(Axis::Vertical, StackStyle{.fill = true, .fit = true});
    daily_ = addRank("Your rank today");
    weekly_ = addRank("This week");
    monthly_ = addRank("This month");
}

RankPanel::Rank RankPanel::addRank(std::string title) {
    Text& text = completion::valueRow(node(), std::move(title)).setColor(kit::Gold.face);
    Node& row = text.node().parent()->setActive(false);
    // The row is the value text's parent, and the loader sits in it beside the text that
    // startLoader blanks.
    return {&row, &text, &row.spawn<LoaderDots>("Loader")};
}

void RankPanel::startLoader(const Rank& rank, Seconds firstDelay) {
    node().setActive(true);
    rank.row->setActive(true);
    rank.text->setText("");
    rank.loader->begin(firstDelay);
}

void RankPanel::startRanksAnimation() {
    isRankAnimStart_ = true;
    if (RunningLevel::state().gamePlayMode != GamePlayMode::NORMAL) {
        startLoader(daily_);
    } else if (timeLoader) {
        // The rank rows stay hidden in this case until show activates them.
        timeLoader->begin(SecondLoaderDelay);
    } else {
        startLevelRankLoader();
    }
}

void RankPanel::startLevelRankLoader() {
    startLoader(weekly_);
    startLoader(monthly_, SecondLoaderDelay);
}

void RankPanel::stopRanksAnimation() {
    // rankAnimCo looks at this flag before each step, so it ends without writing over the ranks
    // that show puts in.
    isRankAnimStart_ = false;
    stopRankLoader();
}

void RankPanel::stopRankLoader() {
    // All of them are stopped, whichever startRanksAnimation chose; timeLoader may be unset or
    // gone.
    for (LoaderDots* loader : {daily_.loader, weekly_.loader, monthly_.loader, timeLoader.get()}) {
        if (loader) {
            loader->stop();
        }
    }
}

void RankPanel::show(const Rank& rank, int value) {
    node().setActive(true);
    rank.row->setActive(true);
    rank.text->setText(groupedText(value));
}

Routine RankPanel::rankAnimCo() {
    int count1 = StartCount1;
    int count2 = StartCount2;
    while (isRankAnimStart_) {
        weekly_.text->setText(std::to_string(count1));
        monthly_.text->setText(std::to_string(count2));
        count1 = rollOn(count1, StartCount1);
        count2 = rollOn(count2, StartCount2);
        co_await wait(0.05s);
    }
}

void RankPanel::getPlayerDailyChallengeRank(const DailyChallengeDef& challenge) {
    startRanksAnimation();
    AppManager::instance().getMyDailyChlngLeaderBoardRank_Firestore(
        challenge, {requests_, [this](int status, const auto& row) { getMyLeaderBoardRankCallback(status, row); }});
}

void RankPanel::getMyLeaderBoardRankCallback(int status, const std::optional<LeaderBoard>& row) {
    if (status != Constants::Success || !row) {
        return;
    }
    logInfo("getMyLeaderBoardRankCallback:  Success");
    stopRanksAnimation();
    show(daily_, row->rank);
    // The daily rank takes the weekly field too, for playerWeeklyRank serves both kinds of result.
    playerWeeklyRank_ = row->rank;
    if (row->rank <= LastCelebratedRank) {
        onTopRank_();
    }
}

void RankPanel::getPlayerLevelRanks(const LevelStats& levelstats) {
    startRanksAnimation();
    AppManager::instance().getMyOwnLevelLeaderBoard(
        std::to_string(levelstats.levelId), LeaderBoardTypes::WEEKLY_MONTHLY, levelstats.time,
        {requests_, [this](int status, const std::any& result) { onLevelRanks(status, result); }});
}

void RankPanel::onLevelRanks(int status, const std::any& result) {
    const auto* rows = std::any_cast<std::vector<LeaderBoard>>(&result);
    // any_cast answers null for another type, so such a result is dropped like a failure. Both
    // ranks are needed, hence two rows.
    if (status != Constants::Success || !rows || rows->size() < 2) {
        return;
    }
    stopRanksAnimation();
    // The rows may come in either order: if the first is the monthly one, the weekly rank is taken
    // from the second.
    const bool weeklyFirst = rows->front().type == LeaderBoardTypes::WEEKLY;
    const int monthlyRank = (*rows)[weeklyFirst ? 1 : 0].rank;
    playerWeeklyRank_ = (*rows)[weeklyFirst ? 0 : 1].rank;
    show(weekly_, playerWeeklyRank_);
    show(monthly_, monthlyRank);
    if (std::min(playerWeeklyRank_, monthlyRank) <= LastCelebratedRank) {
        onTopRank_();
    }
}

}  // namespace pellow
