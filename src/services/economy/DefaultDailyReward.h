#pragma once

#include <vector>

namespace pellow {

struct DailyReward;
struct DailyRewardDef;

/// Writes a row for each day, with the year, month and texts of `month`. A row that exists keeps its claim.
void saveRewardMonth(const DailyRewardDef& month, const std::vector<DailyReward>& days);

}  // namespace pellow

namespace pellow::Utillites {

/// Writes this month's daily rewards from the built-in month, keeping what has been taken, and deletes last month's.
///
/// The built-in month has 30 days whatever the calendar says: a 31st has no reward, and February's run on into the ids
/// of March. An error is only logged; false tells that the saved game refused the month.
bool setDefaultDailyReward();

}  // namespace pellow::Utillites
