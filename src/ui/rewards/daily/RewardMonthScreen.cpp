/*
 * Reads the month and decides what happens when it is not there. `open` either makes a single
 * local attempt, leaving shortly after if the month is missing, or goes through `showRewards`,
 * which waits behind a loader and tries once more before giving up. A fetched month can also
 * arrive through `getDailyRewardCallBack`. The ways out lead to `leave`, which reports to the
 * caller before it closes.
 */
#include "ui/rewards/daily/RewardMonthScreen.h"

#include "base/Log.h"
#include "model/Codes.h"
#include "model/Constants.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/daily/CoinBalance.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr Seconds RetryDelay = 6s;
constexpr Seconds NothingLocalDelay = 0.2s;

}  // namespace

void RewardMonthScreen::open(const DailyRewardData& data) {
    balance_->showBalance();
    onPop_ = data.onPop;
    noVideoAd_ = data.fromLocal;
    if (!data.fromLocal) {
        AppManager::instance().currentScene(SceneTypes::DAILY_REWARD);
        showRewards();
    } else if (const Month month = readMonth(); month == Month::Shown) {
        // Here the scene is set only once a month is shown, while the other path sets it before
        // reading, since that screen stays up during the wait.
        AppManager::instance().currentScene(SceneTypes::DAILY_REWARD);
    } else if (month == Month::Missing) {
        pellow::after(whileOpen(), NothingLocalDelay, [this] { leave(); });
    }
}

RewardMonthScreen::Month RewardMonthScreen::readMonth() {
    std::vector<DailyRewardDef> rewards;
    try {
        rewards = AppManager::instance().GetDailyRewardsListLocal();
    } catch (const std::exception& error) {
        // Not the empty month: the saved game would not give it.
        logError("The daily rewards cannot be opened: {}", error.what());
        tellNotOpened("the daily rewards", {*this, [this](bool) {
                                                popScreen(ScreenType::Loader);
                                                leave();
                                            }});
        return Month::Refused;
    }
    if (rewards.empty()) {
        return Month::Missing;
    }
    // The list is replaced only by a month that has rewards, so a missing or refused one leaves
    // the earlier list as it was.
    listReward_ = std::move(rewards);
    showMonth();
    return Month::Shown;
}

// Called by `open` and again by its own timer. A month missing at 0 seconds brings up the loader,
// and one still missing at 6 seconds ends in `giveUp`.
void RewardMonthScreen::showRewards() {
    switch (readMonth()) {
        case Month::Shown:
            popScreen(ScreenType::Loader);
            return;
        case Month::Refused:
            return;  // The player is being told so, over the loader if there is one.
        case Month::Missing:
            break;
    }
    // The exchange returns the old value: the first miss finds false and waits, the next finds
    // true and gives up.
    if (std::exchange(isDelayUsed_, true)) {
        giveUp("Info", "No data is available.");
    } else {
        pushScreen(ScreenType::Loader, LoaderData{{*this, [this](bool) { OnBtnBack(); }}});
        pellow::after(whileOpen(), RetryDelay, [this] { showRewards(); });
    }
}

// A success with an empty list changes nothing here, so a loader that is up stays up.
void RewardMonthScreen::getDailyRewardCallBack(int status, std::vector<DailyRewardDef> rewards) {
    if (status != Constants::Success) {
        giveUp("Error", Texts::noInternetMsg);
    } else if (!rewards.empty()) {
        listReward_ = std::move(rewards);
        showMonth();
        popScreen(ScreenType::Loader);
    }
}

void RewardMonthScreen::giveUp(std::string title, std::string text) {
    const auto closeAll = [this](bool) {
        popScreen(ScreenType::Loader);
        leave();
    };
    pushScreen(ScreenType::InfoDialog,
               InfoData{std::move(title), std::move(text), Align::LowerCenter, {*this, closeAll}});
}

bool RewardMonthScreen::canWatchVideo() const {
    return !noVideoAd_ && rewards::isVideoRewardOnOffer();
}

void RewardMonthScreen::OnBtnBack() {
    MusicController::playClickEffects();
    leave();
}

void RewardMonthScreen::leave() {
    // The caller is told before `close`, because `CleanUp` empties `onPop_`.
    onPop_(true);
    close();
}

void RewardMonthScreen::CleanUp() {
    onPop_ = {};
    balance_->showBalance();
}

}  // namespace pellow
