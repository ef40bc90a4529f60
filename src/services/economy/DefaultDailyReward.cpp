#include "services/economy/DefaultDailyReward.h"

#include <array>

#include "base/Log.h"
#include "model/DataTypeExtension.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr std::array CoinsByDay{100, 200, 125, 100, 100, 125, 100, 125, 100, 125, 150, 100, 125, 100, 150,
                                175, 125, 125, 125, 175, 200, 150, 125, 150, 200, 225, 175, 150, 175, 250};

DailyRewardDef rewardOfDay(DateTime firstOfMonth, int index) {
    DailyRewardDef reward{.id = DataTypeExtension::ToIntDate(firstOfMonth.addDays(index)),
                          .monthNo = firstOfMonth.month(),
                          .monthText = firstOfMonth.format("MMMM"),
                          .year = firstOfMonth.year(),
                          .itemOrder = index + 1,
                          .itemQty = CoinsByDay[index],
                          .itemDesc = "Coins",
                          .confMsg = "XXX coins rewarded",
                          .isActive = Status::NO,
                          .isAvailed = Status::NO};
    if (const auto stored = DatabaseManager::instance().GetDailyRewardById(reward.id)) {
        reward.availedDt = stored->availedDt;
        reward.isAvailed = stored->isAvailed;
        reward.isActive = stored->isActive;
    }
    return reward;
}

}  // namespace

void Utillites::setDefaultDailyReward() {
    globals().NewDailyRewardAvailableForToday = false;
    globals().DailyRewards.clear();
    globals().isDrRvAbTestActive = false;
    globals().LocalDailyRewardExpireDt = DateTime(2001, 1, 1);
    try {
        DatabaseManager& database = DatabaseManager::instance();
        const DateTime today = DateTime::today();
        const DateTime lastMonth = today.addMonths(-1);
        for (const DailyRewardDef& old : database.GetDailyRewardForMonth(lastMonth.year(), lastMonth.month())) {
            database.DelOldDailyRewardsDefs(old.id);
        }

        std::vector<DailyRewardDef> month;
        for (int index = 0; index < std::ssize(CoinsByDay); ++index) {
            month.push_back(rewardOfDay(DateTime(today.year(), today.month(), 1), index));
        }
        database.SaveDailyRewardDef(month);
    } catch (const std::exception& error) {
        logError("setDefaultDailyReward: {}", error.what());
    }
}

}  // namespace pellow
