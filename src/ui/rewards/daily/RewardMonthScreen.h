#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {

class CoinBalance;

/// What the calendar and the older panel have in common: reading the month's rewards, waiting once for a month that is
/// not ready, and closing.
class RewardMonthScreen : public Screen<DailyRewardData> {
public:
    void OnBtnBack() override;
    /// Shows a month that was fetched, or says that the fetch has failed and closes.
    void getDailyRewardCallBack(int status, std::vector<DailyRewardDef> rewards);

protected:
    /// The part of `Init` that both screens share.
    void open(const DailyRewardData& data);
    void CleanUp() override;
    /// Tells the caller and closes, without a click.
    void leave();
    bool canWatchVideo() const;

    /// Shows `listReward_`, which has just been read and is not empty.
    virtual void showMonth() = 0;

    std::vector<DailyRewardDef> listReward_;
    CoinBalance* balance_ = nullptr;
    bool noVideoAd_ = false;

private:
    enum class Month { Shown, Missing, Refused };

    /// Shows the month when it is there. When the saved game refuses it, the player is told so and then led out.
    Month readMonth();
    void showRewards();
    void giveUp(std::string title, std::string text);

    Callback<bool> onPop_;
    bool isDelayUsed_ = false;
};

}  // namespace pellow
