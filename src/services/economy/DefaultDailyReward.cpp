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

}  // namespace

void saveRewardMonth(const DailyRewardDef& month, const std::vector<DailyReward>& days) {
    DatabaseManager& database = DatabaseManager::instance();
    const DailyRewardDef untaken{.isActive = Status::NO, .isAvailed = Status::NO};
    std::vector<DailyRewardDef> rows;
    for (const DailyReward& day : days) {
        const DailyRewardDef stored = database.GetDailyRewardById(day.id).value_or(untaken);
        DailyRewardDef& row = rows.emplace_back(month);
        row.id = day.id;
        row.itemOrder = day.itemOrder;
        row.itemQty = day.itemQty;
        row.itemDesc = "Coins";
        row.isActive = stored.isActive;
        row.isAvailed = stored.isAvailed;
        row.availedDt = stored.availedDt;
    }
    database.SaveDailyRewardDef(rows);
}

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

        const DateTime first(today.year(), today.month(), 1);
        std::vector<DailyReward> days;
        for (int index = 0; index < std::ssize(CoinsByDay); ++index) {
            days.push_back({.id = DataTypeExtension::ToIntDate(first.addDays(index)),
                            .itemQty = CoinsByDay[index],
                            .itemOrder = index + 1});
        }
        saveRewardMonth({.monthNo = today.month(),
                         .monthText = today.format("MMMM"),
                         .year = today.year(),
                         .confMsg = "XXX coins rewarded"},
                        days);
    } catch (const std::exception& error) {
        logError("setDefaultDailyReward: {}", error.what());
    }
}

}  // namespace pellow
