#include "ui/rewards/daily/RewardMonthScreen.h"

#include "model/Codes.h"
#include "model/Constants.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/daily/CoinBalance.h"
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
    } else if (readMonth()) {
        AppManager::instance().currentScene(SceneTypes::DAILY_REWARD);
    } else {
        pellow::after(whileOpen(), NothingLocalDelay, [this] { leave(); });
    }
}

bool RewardMonthScreen::readMonth() {
    auto rewards = AppManager::instance().GetDailyRewardsListLocal();
    if (rewards.empty()) {
        return false;
    }
    listReward_ = std::move(rewards);
    showMonth();
    return true;
}

void RewardMonthScreen::showRewards() {
    if (readMonth()) {
        popScreen(ScreenType::Loader);
    } else if (std::exchange(isDelayUsed_, true)) {
        giveUp("Info", "No data is available.");
    } else {
        pushScreen(ScreenType::Loader, LoaderData{{*this, [this](bool) { OnBtnBack(); }}});
        pellow::after(whileOpen(), RetryDelay, [this] { showRewards(); });
    }
}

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
    onPop_(true);
    close();
}

void RewardMonthScreen::CleanUp() {
    onPop_ = {};
    balance_->showBalance();
}

}  // namespace pellow
